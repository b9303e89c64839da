#include "core/meta/BinaryFormatter.h"
#include "core/meta/ListeMetaInfo.h"
#include "core/meta/ModulesMeta.h"
#include "core/meta/ObjetSerialisable.h"

#include <gtest/gtest.h>

using namespace vsm;

namespace {

// Two unrelated classes that share a name, as two modules could declare them.
inline constexpr TClassInfo ClasseHomonymeA{"THomonyme", &ClasseTObjetInterfacable};
inline constexpr TClassInfo ClasseHomonymeB{"THomonyme", &ClasseTObjetInterfacable};
inline constexpr TClassInfo ClasseRacineTest{"TRacineTest", nullptr};
inline constexpr TClassInfo ClasseMilieuTest{"TMilieuTest", &ClasseRacineTest};
inline constexpr TClassInfo ClasseFeuilleTest{"TFeuilleTest", &ClasseMilieuTest};

// A serialisable object that writes one integer and one string.
class TPoint : public TObjetSerialisable {
    VSM_OBJET_SERIALISABLE(TPoint)
public:
    void Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation) override {
        AFormatter->EcrireInteger(FX);
        AFormatter->EcrireChaine(FNom);
    }
    void Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation) override {
        AFormatter->LireInteger(FX);
        AFormatter->LireChaine(FNom);
    }
    int32_t FX = 0;
    QString FNom;
};
VSM_DEFINIR_OBJET_SERIALISABLE(TPoint, TObjetSerialisable)

class TPointNomme : public TPoint {
    VSM_OBJET_SERIALISABLE(TPointNomme)
};
VSM_DEFINIR_OBJET_SERIALISABLE(TPointNomme, TPoint)

// Starts its content with the one-byte marker.
class TAvecMarqueur : public TObjetSerialisable {
    VSM_OBJET_SERIALISABLE(TAvecMarqueur)
public:
    void Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation) override {
        EcrireMarqueur(AFormatter);
        AFormatter->EcrireWord(FValeur);
    }
    void Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation) override {
        LireMarqueur(AFormatter);
        AFormatter->LireWord(FValeur);
    }
    uint16_t FValeur = 0;
};
VSM_DEFINIR_OBJET_SERIALISABLE(TAvecMarqueur, TObjetSerialisable)

// Knows the element way of writing itself as well as the complete way.
class TAvecElements : public TObjetSerialisable, public IFSElements {
    VSM_INTERFACES(TObjetSerialisable, IFSElements)
    VSM_OBJET_SERIALISABLE(TAvecElements)
public:
    void Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation) override { AFormatter->EcrireByte(1); }
    void SerialiserElements(IFormatter* AFormatter, TypeClasseFormatSerialisation) override {
        AFormatter->EcrireByte(2);
    }
    void DeserialiserElements(IFormatter*, TypeClasseFormatSerialisation) override {}
};
VSM_DEFINIR_OBJET_SERIALISABLE(TAvecElements, TObjetSerialisable)

// Offers a class entry but no way of writing itself.
class TSansFormat : public TObjetInterfacable, public IAvecMetaInfoClasse {
    VSM_INTERFACES(TObjetInterfacable, IAvecMetaInfoClasse)
public:
    IPtr<IMetaInfoClasse> GetMetaInfoClasse() override { return TSingletonMetaInfo::GetMetaInfoClasse(&Classe); }
    static constexpr TClassInfo Classe{"TSansFormat", &ClasseTObjetInterfacable};
};

QByteArray Ecrire(const std::function<void(IFormatter*)>& AEcrire) {
    TFluxMemoire flux;
    {
        IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
        AEcrire(f.get());
    }
    return flux.Octets();
}

} // namespace

TEST(MetaInfo, ValueTypeEntriesKeepTheirFirstName) {
    const TGUID guid = "{6E0C1B2A-0000-4000-8000-00000000A001}"_guid;
    IPtr<IMetaInfo> premier = TSingletonMetaInfo::GetMetaInfo(
        guid, QStringLiteral("CardinalTest"), {QStringLiteral("LongWordTest"), QStringLiteral("UInt32Test")});
    IPtr<IMetaInfo> second = TSingletonMetaInfo::GetMetaInfo(guid, QStringLiteral("AutreNom"));
    EXPECT_EQ(premier, second);
    EXPECT_EQ(premier->GetNom(), QStringLiteral("CardinalTest"));
    EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom(QStringLiteral("AutreNom")));
    for (const char* nom : {"cardinaltest", "LONGWORDTEST", "UInt32Test"})
        EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(QString::fromLatin1(nom)), premier) << nom;
    EXPECT_EQ(TSingletonMetaInfo::GetGuidMetaInfo(premier.get()), guid);
}

TEST(MetaInfo, ClassEntriesAreKeyedByIdentity) {
    IPtr<IMetaInfoClasse> a = TSingletonMetaInfo::GetMetaInfoClasse(&ClasseHomonymeA);
    IPtr<IMetaInfoClasse> b = TSingletonMetaInfo::GetMetaInfoClasse(&ClasseHomonymeB);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->GetClasse(), &ClasseHomonymeA);
    EXPECT_EQ(b->GetClasse(), &ClasseHomonymeB);
    EXPECT_EQ(a->GetNom(), QStringLiteral("THOMONYME"));
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoClasse(&ClasseHomonymeA), a);
    EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom(QStringLiteral("THomonyme"))) << "a shared name is not found";
    EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoClasse(nullptr));
}

TEST(MetaInfo, AskingForAClassCreatesItsAncestors) {
    IPtr<IMetaInfoClasse> feuille = TSingletonMetaInfo::GetMetaInfoClasse(&ClasseFeuilleTest);
    IPtr<IMetaInfoClasse> milieu = feuille->GetParent();
    ASSERT_TRUE(milieu);
    EXPECT_EQ(milieu->GetClasse(), &ClasseMilieuTest);
    IPtr<IMetaInfoClasse> racine = milieu->GetParent();
    ASSERT_TRUE(racine);
    EXPECT_EQ(racine->GetNom(), QStringLiteral("TRACINETEST"));
    EXPECT_FALSE(racine->GetParent());
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(QStringLiteral("tmilieutest")), IPtr<IMetaInfo>(milieu));
}

TEST(MetaInfo, ClassEntriesGetAGuidOnRequest) {
    IPtr<IMetaInfoClasse> e = TSingletonMetaInfo::GetMetaInfoClasse(&ClasseMilieuTest);
    IPtr<ICacheGuid> cache = Supports<ICacheGuid>(e);
    ASSERT_TRUE(cache);
    EXPECT_FALSE(cache->GuidValide());
    TGUID g1 = TSingletonMetaInfo::GetGuidMetaInfo(e.get());
    EXPECT_FALSE(g1.EstNul());
    EXPECT_TRUE(cache->GuidValide());
    EXPECT_EQ(TSingletonMetaInfo::GetGuidMetaInfo(e.get()), g1);
}

TEST(ObjetSerialisable, DeclarationAttachesInstantiatorsOnce) {
    IPtr<IMetaInfoClasse> e1 = TObjetSerialisable::DeclarerMetaInfoClasse(&TPoint::Classe);
    IPtr<IMetaInfoClasse> e2 = TObjetSerialisable::DeclarerMetaInfoClasse(&TPoint::Classe);
    EXPECT_EQ(e1, e2);
    auto* hote = dynamic_cast<TObjetInterfacableExtensible*>(static_cast<IMetaInfo*>(e1.get()));
    ASSERT_NE(hote, nullptr);
    EXPECT_EQ(hote->NombreExtensions(), 2);
    EXPECT_TRUE(Supports<IInstanciateurObjetSerialisable>(e1));
}

TEST(ObjetSerialisable, DerivedClassInstantiatesItself) {
    IPtr<IMetaInfoClasse> e = TObjetSerialisable::DeclarerMetaInfoClasse(&TPointNomme::Classe);
    EXPECT_EQ(e->GetParent()->GetClasse(), &TPoint::Classe);
    IPtr<IInstanciateur> inst = Supports<IInstanciateur>(e);
    ASSERT_TRUE(inst);
    TObjetInterfacable* o = inst->Instancier();
    ASSERT_NE(dynamic_cast<TPointNomme*>(o), nullptr);
    EXPECT_FALSE(o->LiberationAutomatique()) << "the reader owns what it creates";
    o->Liberer();
}

TEST(ObjetSerialisable, ObjectRoundTripWithItsClassName) {
    TPointNomme* p = Creer<TPointNomme>();
    IPtr<IInterface> tenu(p->Interface());
    p->FX = -3;
    p->FNom = QStringLiteral("Zoé");
    QByteArray octets = Ecrire([&](IFormatter* f) { f->EcrireInterface(p->Interface(), &TFSComplet); });
    EXPECT_TRUE(octets.startsWith(QByteArray("\x0b\x00\x00\x00TPOINTNOMME", 15)));

    TFluxMemoire flux(octets);
    IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
    IPtr<IInterface> lu = f->LireInterface(&TFSComplet);
    auto* point = dynamic_cast<TPointNomme*>(ObjetDe(lu.get()));
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->FX, -3);
    EXPECT_EQ(point->FNom, QStringLiteral("Zoé"));
    EXPECT_TRUE(point->LiberationAutomatique()) << "an object read as an interface follows its references";
    EXPECT_EQ(flux.Restant(), 0);

    flux.SetPosition(0);
    IInterface* brut = f->LireObjet(&TFSComplet);
    TObjetInterfacable* possede = ObjetDe(brut);
    ASSERT_NE(possede, nullptr);
    EXPECT_EQ(possede->RefCount(), 0);
    EXPECT_FALSE(possede->LiberationAutomatique()) << "an object read as an object belongs to the caller";
    possede->Liberer();
}

TEST(ObjetSerialisable, NilAndUnknownNames) {
    QByteArray nil = Ecrire([](IFormatter* f) {
        f->EcrireObjet(nullptr, &TFSComplet);
        f->EcrireInteger(7);
    });
    TFluxMemoire flux(nil);
    IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
    EXPECT_FALSE(f->LireInterface(&TFSComplet));
    EXPECT_EQ(flux.Position(), 7) << "NIL reads nothing more";

    QByteArray inconnu = Ecrire([](IFormatter* f) { f->EcrireChaine(QStringLiteral("TCLASSEINCONNUE")); });
    for (bool lever : {true, false}) {
        TFluxMemoire flux2(inconnu);
        IPtr<TBinaryFormatter> f2(Creer<TBinaryFormatter>(nullptr, lever, &flux2, false));
        try {
            f2->LireInterface(&TFSComplet);
            FAIL();
        } catch (const EMetaInfoManquante& e) {
            EXPECT_EQ(
                e.Message(),
                QStringLiteral("Les méta-informations de nom \"TCLASSEINCONNUE\" sont incomplètes ou manquantes."));
        }
    }
}

TEST(ObjetSerialisable, MarkerAndEmptyContent) {
    TObjetSerialisable::DeclarerMetaInfoClasse(&TAvecMarqueur::Classe);
    TAvecMarqueur* m = Creer<TAvecMarqueur>();
    IPtr<IInterface> tenu(m->Interface());
    m->FValeur = 0x0102;
    QByteArray octets = Ecrire([&](IFormatter* f) { TFSComplet.Serialiser(&TFSComplet, m->Interface(), f); });
    EXPECT_EQ(octets.toHex(), QByteArray("000201"));

    // Any marker value is accepted when reading.
    TFluxMemoire flux(QByteArray::fromHex("010403"));
    IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
    Deserialiser(&TFSComplet, m->Interface(), f.get());
    EXPECT_EQ(m->FValeur, 0x0304);

    TObjetSerialisable* vide = Creer<TObjetSerialisable>();
    IPtr<IInterface> tenuVide(vide->Interface());
    EXPECT_TRUE(Ecrire([&](IFormatter* f) { Serialiser(&TFSComplet, vide->Interface(), f); }).isEmpty());
}

TEST(FormatSerialisation, FallbacksToTheCompleteWay) {
    TObjetSerialisable::DeclarerMetaInfoClasse(&TPoint::Classe);
    TPoint* p = Creer<TPoint>();
    IPtr<IInterface> tenu(p->Interface());
    p->FX = 9;
    QByteArray complet = Ecrire([&](IFormatter* f) { f->EcrireInterface(p->Interface(), &TFSComplet); });
    for (TypeClasseFormatSerialisation format : {&TFSElements, &TFSJustePourTailleMemoire, &TFSTraceInfoInvocation})
        EXPECT_EQ(Ecrire([&](IFormatter* f) { f->EcrireInterface(p->Interface(), format); }), complet) << format->Nom;

    TAvecElements* e = Creer<TAvecElements>();
    IPtr<IInterface> tenuE(e->Interface());
    EXPECT_EQ(Ecrire([&](IFormatter* f) { Serialiser(&TFSElements, e->Interface(), f); }).toHex(), QByteArray("02"));
    EXPECT_EQ(Ecrire([&](IFormatter* f) { Serialiser(&TFSComplet, e->Interface(), f); }).toHex(), QByteArray("01"));

    // Reading for a trace consumes nothing.
    TFluxMemoire flux(QByteArray::fromHex("0500000000000000"));
    IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
    Deserialiser(&TFSTraceInfoInvocation, p->Interface(), f.get());
    EXPECT_EQ(flux.Position(), 0);
    EXPECT_THROW(Serialiser(&TCustomFormatSerialisation, p->Interface(), f.get()), EAbstractError);
}

TEST(FormatSerialisation, ObjectWithoutFormatWritesItsNameOnly) {
    TSansFormat* o = Creer<TSansFormat>();
    IPtr<IInterface> tenu(o->Interface());
    EXPECT_EQ(Ecrire([&](IFormatter* f) { f->EcrireInterface(o->Interface(), &TFSComplet); }),
              QByteArray("\x0b\x00\x00\x00TSANSFORMAT", 15));
}

TEST(FluxSerialisable, RoundTripKeepsBytesAndPosition) {
    TFluxSerialisable::DeclarerMetaInfoClasse(&TFluxSerialisable::Classe);
    TFluxSerialisable source;
    source.Write("abcdef", 6);
    source.SetPosition(2);
    QByteArray octets = Ecrire([&](IFormatter* f) { f->EcrireInterface(source.Interface(), &TFSComplet); });
    EXPECT_EQ(source.Position(), 2) << "writing restores the position";
    EXPECT_EQ(octets, QByteArray("\x11\x00\x00\x00TFLUXSERIALISABLE", 21) +
                          QByteArray("\x06\x00\x00\x00"
                                     "abcdef",
                                     10) +
                          QByteArray("\x02\x00\x00\x00\x00\x00\x00\x00", 8));

    TFluxMemoire flux(octets);
    IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
    IPtr<IInterface> lu = f->LireInterface(&TFSComplet);
    auto* copie = dynamic_cast<TFluxSerialisable*>(lu.get());
    ASSERT_NE(copie, nullptr);
    EXPECT_EQ(copie->Octets(), QByteArray("abcdef"));
    EXPECT_EQ(copie->Position(), 2);
    LibererObjetLu(lu);

    // A position beyond the content is kept inside it.
    QByteArray abime = octets;
    abime.replace(abime.size() - 8, 8, QByteArray::fromHex("ffffffffffffff7f"));
    TFluxMemoire flux2(abime);
    IPtr<TBinaryFormatter> f2(Creer<TBinaryFormatter>(nullptr, true, &flux2, false));
    IPtr<IInterface> lu2 = f2->LireInterface(&TFSComplet);
    auto* copie2 = dynamic_cast<TFluxSerialisable*>(lu2.get());
    ASSERT_NE(copie2, nullptr);
    EXPECT_EQ(copie2->Position(), 6);
    LibererObjetLu(lu2);
}

namespace {
QStringList gAnnonces;
void Capturer(const char* ATexte) { gAnnonces << QString::fromUtf8(ATexte); }
} // namespace

TEST(ModulesMeta, FormatsAnnounceAndDeclareTheirEntries) {
    gAnnonces.clear();
    PoserTraceModule(&Capturer);
    for (const TModule* m : {&ModuleFSComplet, &ModuleFSTraceInfoInvocation, &ModuleFSJustePourTailleMemoire,
                             &ModuleFSElements, &ModuleResultats})
        m->Initialisation();
    PoserTraceModule(nullptr);
    EXPECT_TRUE(gAnnonces.contains(QStringLiteral("Initialisation du module FSComplet.")))
        << gAnnonces.join('|').toStdString();
    EXPECT_TRUE(gAnnonces.contains(QStringLiteral("Initialisation du module FSElements.")));
    EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom(QStringLiteral("TFSTraceInfoInvocation")));
    // The result classes can be found by name before any of them was written.
    EXPECT_TRUE(Supports<IInstanciateur>(TSingletonMetaInfo::GetMetaInfoParNom(QStringLiteral("EResultatAnnulation"))));
    EXPECT_TRUE(Supports<IInstanciateur>(TSingletonMetaInfo::GetMetaInfoParNom(QStringLiteral("TErreur"))));
}
