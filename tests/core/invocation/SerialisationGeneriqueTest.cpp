// Service descriptions built from a declared interface, their serialised form,
// and the parameter serializers' encodings.

#include "core/invocation/ModulesInvocation.h"
#include "core/invocation/SerialisateurParametreObject.h"
#include "core/invocation/SerialisateurParametreRaw.h"
#include "core/invocation/SerialisateurParametreRecord.h"
#include "core/invocation/SerialisateurParametreTableau.h"
#include "core/invocation/SerialisationAuto.h"
#include "core/meta/BinaryFormatter.h"
#include "core/meta/EncodageChaines.h"
#include "core/meta/Formatter.h"
#include "tests/core/invocation/IServiceEssai.h"

#include <gtest/gtest.h>

using namespace vsm;

namespace {

class Descriptions : public ::testing::Test {
protected:
    void SetUp() override { DeclarerClassesInvocation(); }

    IPtr<IInfoServiceInvocable> FInfo = CreerInfoServiceInvocable<IServiceEssai>();
    TInfoServiceInvocable* Info() { return ObjetInfoService(FInfo.get()); }
    TInfoMethodeServiceInvocable* Methode(const char* ANom) {
        return FInfo->GetInfoMethodeDeNom(QString::fromLatin1(ANom));
    }
};

TypeModesParametre E{mpEntrant}, S{mpSortant}, ES{mpEntrant, mpSortant}, ER{mpEntrant, mpParReference},
    SR{mpSortant, mpParReference}, ESR{mpEntrant, mpSortant, mpParReference};

int32_t Taille(ISerialisateurParametre* s) { return s ? s->TailleMemoire() : -1; }
QString Classe(ISerialisateurParametre* s) {
    return s ? QString::fromLatin1(ObjetSerialisateur(s)->ClasseSerialisable()->Nom) : QString();
}

} // namespace

TEST_F(Descriptions, ServiceCarriesGuidNameAndBasicOperations) {
    TGUID guid;
    FInfo->GuidService(guid);
    EXPECT_EQ(guid, IServiceEssai::IID);
    QString nom;
    FInfo->NomService(nom);
    EXPECT_EQ(nom, QStringLiteral("IServiceEssai"));
    ASSERT_EQ(FInfo->NombreMethodes(), 9);
    EXPECT_EQ(FInfo->GetInfoMethodeDIndice(0)->Nom(), QStringLiteral("QueryInterface"));
    EXPECT_EQ(FInfo->GetInfoMethodeDIndice(0)->TaillePile(), 12);
    EXPECT_EQ(FInfo->GetInfoMethodeDIndice(2)->TaillePile(), 4);
    EXPECT_EQ(FInfo->GetInfoMethodeDIndice(9), nullptr);
    EXPECT_EQ(Info()->IndiceMethodeDeNom(QStringLiteral("supprimer")), 3) << "names ignore case";
    EXPECT_EQ(Methode("LIBELLE"), FInfo->GetInfoMethodeDIndice(4));
    EXPECT_EQ(Methode("Inconnue"), nullptr);
}

TEST_F(Descriptions, PlacesModesAndSizesFollowTheDeclaration) {
    struct Cas {
        const char* Methode;
        int32_t TaillePile, OffsetInterface;
        bool ResultatDansEax;
        struct P {
            const char* Nom;
            int32_t Offset;
            TypeModesParametre Modes;
            int32_t Taille;
        };
        std::vector<P> Parametres;
    };
    const Cas cas[] = {
        {"Supprimer", 12, 8, false, {{"ANumero", 12, E, 4}, {"AAvecStat", 16, E, 1}}},
        // A string result takes a place before the interface pointer.
        {"Libelle", 12, 12, false, {{"Result", 8, SR, 4}, {"ANumero", 16, E, 4}}},
        // A constant record over 4 bytes goes by reference, one of 4 bytes by value.
        {"Deplacer",
         20,
         8,
         false,
         {{"APoint", 12, ER, 12}, {"APetit", 16, E, 4}, {"ANom", 20, ESR, 4}, {"ACompte", 24, SR, 4}}},
        // A Double comes back as the call's result: place 0, the block does not grow.
        {"Moyenne", 8, 8, true, {{"Result", 0, S, 8}, {"ANotes", 12, E, 4}}},
        {"Ranger", 8, 8, false, {{"AFiche", 12, ESR, int32_t(sizeof(TFicheEssai))}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Methode);
        TInfoMethodeServiceInvocable* m = Methode(c.Methode);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->TaillePile(), c.TaillePile);
        EXPECT_EQ(m->OffsetInterface(), c.OffsetInterface);
        EXPECT_EQ(m->ResultatDansEax(), c.ResultatDansEax);
        EXPECT_EQ(m->AutorisationsSpeciales(), 0);
        ASSERT_EQ(m->NombreParametres(), int32_t(c.Parametres.size()));
        for (int32_t i = 0; i < m->NombreParametres(); ++i) {
            TInfoParametreServiceInvocable* p = m->IEmeInfoParametre(i);
            EXPECT_EQ(p->Nom(), QString::fromLatin1(c.Parametres[size_t(i)].Nom));
            EXPECT_EQ(p->Offset(), c.Parametres[size_t(i)].Offset) << c.Parametres[size_t(i)].Nom;
            EXPECT_EQ(p->Modes().Bits, c.Parametres[size_t(i)].Modes.Bits) << c.Parametres[size_t(i)].Nom;
            EXPECT_EQ(Taille(p->Serialisateur()), c.Parametres[size_t(i)].Taille) << c.Parametres[size_t(i)].Nom;
        }
    }
    EXPECT_TRUE(Methode("Ranger")->IEmeInfoParametre(0)->Modes().Contient(mpEntrant));
    EXPECT_FALSE(Methode("Supprimer")->IEmeInfoParametre(0)->RetourSurPlace());
    EXPECT_EQ(Classe(Methode("Moyenne")->IEmeInfoParametre(1)->Serialisateur()),
              QStringLiteral("TSerialisateurParametreTableauDynamique"));
    EXPECT_EQ(Classe(Methode("Ranger")->IEmeInfoParametre(0)->Serialisateur()),
              QStringLiteral("TSerialisateurParametreRecord"));
}

TEST_F(Descriptions, DottedNamesReachFieldsInnermostFirst) {
    TInfoMethodeServiceInvocable* m = Methode("Deplacer");
    TypeTableauInfoParametres liste = m->GetListeInfoParametreDeNom(QStringLiteral("apoint.Y"));
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[0]->Nom(), QStringLiteral("Y"));
    EXPECT_EQ(liste[0]->Offset(), int32_t(offsetof(TPointEssai, Y)));
    EXPECT_EQ(liste[1]->Nom(), QStringLiteral("APoint"));
    EXPECT_EQ(m->InfoParametre(QStringLiteral("APoint.Y")), liste[0]);
    EXPECT_TRUE(m->GetListeInfoParametreDeNom(QStringLiteral("APoint.W")).empty());
    EXPECT_TRUE(m->GetListeInfoParametreDeNom(QStringLiteral("ANom.Y")).empty()) << "a string has no fields";
    EXPECT_EQ(m->InfoParametre(QStringLiteral("Absent")), nullptr);

    // Replacing the serializer of a field, and refusing a name that reaches nothing.
    m->SetSerialisateurParametre(QStringLiteral("APoint.Y"),
                                 IPtr<ISerialisateurParametre>(Creer<TSerialisateurParametreRaw>(2)));
    EXPECT_EQ(Taille(m->GetSerialisateurParametre(QStringLiteral("APoint.Y")).get()), 2);
    EXPECT_THROW(m->SetSerialisateurParametre(QStringLiteral("Absent"), nullptr), EArgumentException);
}

TEST_F(Descriptions, AsynchronousCallsNeedNoValueBack) {
    EXPECT_FALSE(FInfo->AsynchronePossible(false)) << "Deplacer has an out parameter";
    EXPECT_FALSE(FInfo->AsynchronePossible(true));

    TInfoServiceInvocable seul;
    seul.AnnulerLiberationAutomatique();
    seul.SetNombreMethodes(4);
    TInfoMethodeServiceInvocable* m = seul.GetInfoMethodeDIndice(3);
    m->CreerInfoParametres(2);
    m->IEmeInfoParametre(0)->SetModes(E);
    m->IEmeInfoParametre(1)->SetModes(ESR);
    EXPECT_TRUE(seul.AsynchronePossible(false)) << "in and in-out parameters only";
    EXPECT_FALSE(seul.AsynchronePossible(true)) << "strict: any value travelling back";
}

TEST_F(Descriptions, SerialisedFormReadsBackEqual) {
    Methode("Supprimer")->SetAutorisationsSpeciales(4);
    TFluxMemoire flux;
    IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(EncodageUTF8(), true, &flux, false));
    FInfo->Serialiser(f.get(), &TFSComplet);
    const QByteArray octets = flux.Octets();

    flux.SetPosition(0);
    IPtr<IInfoServiceInvocable> lu(Creer<TInfoServiceInvocable>());
    lu->Deserialiser(f.get(), &TFSComplet);
    EXPECT_EQ(flux.Position(), flux.Size()) << "everything written is read";

    ASSERT_EQ(lu->NombreMethodes(), FInfo->NombreMethodes());
    for (int32_t i = 0; i < FInfo->NombreMethodes(); ++i) {
        TInfoMethodeServiceInvocable* a = FInfo->GetInfoMethodeDIndice(i);
        TInfoMethodeServiceInvocable* b = lu->GetInfoMethodeDIndice(i);
        SCOPED_TRACE(a->Nom().toStdString());
        EXPECT_EQ(b->Nom(), a->Nom());
        EXPECT_EQ(b->TaillePile(), a->TaillePile());
        EXPECT_EQ(b->ResultatDansEax(), a->ResultatDansEax());
        EXPECT_EQ(b->AutorisationsSpeciales(), a->AutorisationsSpeciales());
        EXPECT_EQ(b->OffsetInterface(), a->OffsetInterface());
        ASSERT_EQ(b->NombreParametres(), a->NombreParametres());
        for (int32_t j = 0; j < a->NombreParametres(); ++j) {
            TInfoParametreServiceInvocable* pa = a->IEmeInfoParametre(j);
            TInfoParametreServiceInvocable* pb = b->IEmeInfoParametre(j);
            EXPECT_EQ(pb->Nom(), pa->Nom());
            EXPECT_EQ(pb->Offset(), pa->Offset());
            EXPECT_EQ(pb->Modes().Bits, pa->Modes().Bits);
            EXPECT_EQ(Classe(pb->Serialisateur()), Classe(pa->Serialisateur()));
            EXPECT_EQ(Taille(pb->Serialisateur()), Taille(pa->Serialisateur()));
        }
    }
    // The record's fields came back too.
    EXPECT_EQ(lu->GetInfoMethodeDeNom(QStringLiteral("Deplacer"))->InfoParametre(QStringLiteral("APoint.Z"))->Offset(),
              int32_t(offsetof(TPointEssai, Z)));

    // Written again, the description gives the same bytes.
    TFluxMemoire encore;
    IPtr<TBinaryFormatter> g(Creer<TBinaryFormatter>(EncodageUTF8(), true, &encore, false));
    lu->Serialiser(g.get(), &TFSComplet);
    EXPECT_EQ(encore.Octets(), octets);
}

TEST_F(Descriptions, DamagedCountsFailCleanly) {
    TFluxMemoire flux;
    IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(EncodageUTF8(), true, &flux, false));
    f->EcrireGuid(IServiceEssai::IID);
    f->EcrireChaine(QStringLiteral("X"));
    f->EcrireEntier(0x7FFFFFFF);
    flux.SetPosition(0);
    IPtr<IInfoServiceInvocable> lu(Creer<TInfoServiceInvocable>());
    EXPECT_THROW(lu->Deserialiser(f.get(), &TFSComplet), Exception);
    EXPECT_EQ(lu->NombreMethodes(), 0) << "nothing allocated for the impossible count";
}

// ---- serializers ----------------------------------------------------------

namespace {

// Writes one value through a serializer, as a packed call does.
QByteArray Ecrire(ISerialisateurParametre* s, const void* AValeur) {
    TFluxMemoire flux;
    IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(EncodageUTF8(), true, &flux, false));
    TConteneurParametre* c = s->CreerConteneur(QStringLiteral("V"));
    s->CopierMemoire(AValeur, c->AdresseValeur(), false);
    s->ConteneurVersFormateur(c, f.get(), false);
    s->DetruireConteneur(c, false);
    return flux.Octets();
}

// Reads one value back into AValeur, through a container that starts with it.
void Lire(ISerialisateurParametre* s, const QByteArray& AOctets, void* AValeur) {
    TFluxMemoire flux(AOctets);
    IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(EncodageUTF8(), true, &flux, false));
    TConteneurParametre* c = s->CreerConteneur(QStringLiteral("V"));
    s->CopierMemoire(AValeur, c->AdresseValeur(), false);
    try {
        s->FormateurVersConteneur(c, f.get(), false);
    } catch (...) {
        s->DetruireConteneur(c, true);
        throw;
    }
    s->CopierMemoire(c->AdresseValeur(), AValeur, true);
    s->DetruireConteneur(c, true);
}

QByteArray Entier(int32_t v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); }

} // namespace

TEST_F(Descriptions, RawSizesFollowTheType) {
    static constexpr TTypeInfo ensemble256{
        .Kind = tkSet, .Nom = "TEnsemble256", .Taille = 32, .MinValue = 0, .MaxValue = 255};
    static constexpr TTypeInfo ensemble8{.Kind = tkSet, .Nom = "TEnsemble8", .Taille = 1, .MinValue = 0, .MaxValue = 7};
    static constexpr TTypeInfo violation{
        .Kind = tkRecord, .Nom = "TypeQuantiteViolation", .Taille = 12, .Champs = ChampsPointEssai};
    struct Cas {
        const TTypeInfo* Type;
        int32_t Taille;
    } cas[] = {{&TypeInfoBoolean, 1}, {&TypeInfoWord, 2},      {&TypeInfoCardinal, 4}, {&TypeInfoInt64, 8},
               {&TypeInfoSingle, 4},  {&TypeInfoExtended, 10}, {&TypeInfoTGUID, 16},   {&ensemble256, 32},
               {&ensemble8, 1},       {&violation, 12}};
    for (const Cas& c : cas) {
        IPtr<ISerialisateurParametre> s = SerialisateurDeType(c.Type);
        ASSERT_TRUE(s) << c.Type->Nom;
        EXPECT_EQ(Classe(s.get()), QStringLiteral("TSerialisateurParametreRaw")) << c.Type->Nom;
        EXPECT_EQ(s->TailleMemoire(), c.Taille) << c.Type->Nom;
    }
    long double e = 1.5L;
    EXPECT_EQ(Ecrire(SerialisateurDeType(&TypeInfoExtended).get(), &e).size(), 10) << "exactly 10 bytes";
    EXPECT_FALSE(SerialisateurDeType(&TypeInfoShortString)) << "a type that cannot be packed";
}

TEST_F(Descriptions, RecordWritesFieldsInOrder) {
    IPtr<ISerialisateurParametre> s = SerialisateurDeType(&TypeInfoFicheEssai);
    TFicheEssai fiche{QStringLiteral("Ana"), 7};
    const QByteArray octets = Ecrire(s.get(), &fiche);

    TFluxMemoire attendu;
    IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(EncodageUTF8(), true, &attendu, false));
    f->EcrireChaine(QStringLiteral("Ana"));
    f->EcrireEntier(7);
    EXPECT_EQ(octets, attendu.Octets());

    TFicheEssai lu{QStringLiteral("ancien"), 1};
    Lire(s.get(), octets, &lu);
    EXPECT_EQ(lu.Nom, QStringLiteral("Ana"));
    EXPECT_EQ(lu.Rang, 7);
}

TEST_F(Descriptions, ArraysWriteTheirCounts) {
    IPtr<ISerialisateurParametre> dyn = SerialisateurDeType(&TypeInfoTBytes);
    TBytes vide;
    EXPECT_EQ(Ecrire(dyn.get(), &vide), Entier(0));
    TBytes plein{1, 2, 3};
    EXPECT_EQ(Ecrire(dyn.get(), &plein), Entier(3) + QByteArray("\x01\x02\x03", 3));
    TBytes lu{9};
    Lire(dyn.get(), Entier(0), &lu);
    EXPECT_TRUE(lu.empty());
    Lire(dyn.get(), Entier(3) + QByteArray("\x04\x05\x06", 3), &lu);
    EXPECT_EQ(lu, (TBytes{4, 5, 6}));

    IPtr<ISerialisateurParametre> ouvert = SerialisateurTableauOuvert(&TypeInfoCardinal);
    TypeTableauOuvert rien;
    EXPECT_EQ(Ecrire(ouvert.get(), &rien), Entier(-1)) << "count minus one";
    uint32_t valeurs[] = {10, 20};
    TypeTableauOuvert deux{valeurs, 1};
    EXPECT_EQ(Ecrire(ouvert.get(), &deux), Entier(1) + Entier(10) + Entier(20));
}

TEST_F(Descriptions, ImpossibleArrayCountsFailBeforeAllocating) {
    IPtr<ISerialisateurParametre> dyn = SerialisateurDeType(&TypeInfoTBytes);
    IPtr<ISerialisateurParametre> ouvert = SerialisateurTableauOuvert(&TypeInfoCardinal);
    for (const QByteArray& octets : {Entier(1000), Entier(-5), Entier(0x7FFFFFFF)}) {
        TBytes lu{1};
        try {
            Lire(dyn.get(), octets, &lu);
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Erreur de lecture du flux"));
        }
        EXPECT_EQ(lu, TBytes{1}) << "the caller's value is left alone";
        TypeTableauOuvert t;
        EXPECT_THROW(Lire(ouvert.get(), octets, &t), Exception);
    }
}

namespace {
struct IAutreEssai : IInterface {
    static constexpr TGUID IID = "{2F3B6C41-7D5E-4A8B-9C0D-1E2F3A4B5C6D}"_guid;
};
} // namespace

TEST_F(Descriptions, InterfaceOfAnotherTypeIsDropped) {
    // A serialisable object written whole; read back as an interface it does not support.
    TSerialisateurParametreInterface ecriture(IInterface::IID);
    ecriture.AnnulerLiberationAutomatique();
    IPtr<ISerialisateurParametre> objet(Creer<TSerialisateurParametreRaw>(3));
    const QByteArray octets = Ecrire(&ecriture, &objet);

    IPtr<ISerialisateurParametre> s(Creer<TSerialisateurParametreInterface>(IAutreEssai::IID));
    IPtr<ISerialisateurParametre> avant(Creer<TSerialisateurParametreRaw>(1));
    IInterface* valeur = avant.get();
    valeur->AddRef();
    Lire(s.get(), octets, &valeur);
    EXPECT_EQ(valeur, avant.get()) << "the previous value stays";
    valeur->Release();

    // Read as an interface it supports, the object replaces the value.
    IPtr<ISerialisateurParametre> bon(Creer<TSerialisateurParametreInterface>(ISerialisateurParametre::IID));
    IInterface* recu = nullptr;
    Lire(bon.get(), octets, &recu);
    ASSERT_TRUE(recu);
    EXPECT_EQ(static_cast<ISerialisateurParametre*>(recu)->TailleMemoire(), 3);
    recu->Release();
}
