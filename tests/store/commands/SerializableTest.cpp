#include "store/commands/Serializable.h"

#include "core/journal/Traceur.h"
#include "core/meta/BinaryFormatter.h"
#include "core/meta/Flux.h"
#include "core/meta/ListeMetaInfo.h"
#include "core/meta/Resultat.h"
#include "store/commands/ParametresComplementaires.h"

#include <gtest/gtest.h>

using namespace vsm;

namespace {

struct TBanc {
    explicit TBanc(const QByteArray& AOctets = QByteArray()) : Flux(AOctets) {
        Formateur = IPtr<TBinaryFormatter>(Creer<TBinaryFormatter>(nullptr, true, &Flux, false));
    }
    TFluxMemoire Flux;
    IPtr<TBinaryFormatter> Formateur;
};

int gDescriptions = 0;

// A property of every kind of box the framework knows.
class TEchantillon : public TSerializable {
    VSM_SERIALIZABLE(TEchantillon)
public:
    QString Libelle() { return GetChaine(0); }
    void SetLibelle(const QString& A) { SetChaine(0, A); }
    bool Actif() { return GetBooleen(1); }
    void SetActif(bool A) { SetBooleen(1, A); }

protected:
    void DeclarerParametres(IInstanciateurParametres* AInstanciateur) override {
        ++gDescriptions;
        TSerializable::DeclarerParametres(AInstanciateur);
    }
};
inline constexpr TDeclarationProprietePubliee DeclarationsTEchantillon[] = {
    {"Libelle", tkUString, "string"},       {"Actif", tkEnumeration, "Boolean"}, {"Nombre", tkInteger, "Cardinal"},
    {"Duree", tkRecord, "TypeDuree"},       {"Taux", tkFloat, "Single"},         {"Quand", tkFloat, "TDateTime"},
    {"Resultat", tkInterface, "IResultat"},
};
inline constinit const TInfosProprietesPubliees ProprietesTEchantillon{
    &TEchantillon::Classe, &TSerializable::Proprietes, DeclarationsTEchantillon};
VSM_DEFINIR_SERIALIZABLE(TEchantillon, TSerializable, &ProprietesTEchantillon)

// Properties at positions 0, 3 and 4; a descendant continues after them.
class TAvecTrous : public TSerializable {
    VSM_SERIALIZABLE(TAvecTrous)
};
inline constexpr TDeclarationProprietePubliee DeclarationsTAvecTrous[] = {
    {"A", tkInteger, "Integer"},
    {"D", tkInteger, "Integer", nullptr, 3},
    {"E", tkUString, "string"},
};
inline constinit const TInfosProprietesPubliees ProprietesTAvecTrous{&TAvecTrous::Classe, &TSerializable::Proprietes,
                                                                     DeclarationsTAvecTrous};
VSM_DEFINIR_SERIALIZABLE(TAvecTrous, TSerializable, &ProprietesTAvecTrous)

class TDescendant : public TAvecTrous {
    VSM_SERIALIZABLE(TDescendant)
};
inline constexpr TDeclarationProprietePubliee DeclarationsTDescendant[] = {
    {"F", tkClass, "TErreur", &TErreur::Classe},
    {"B", tkEnumeration, "Boolean", nullptr, 1, false},
};
inline constinit const TInfosProprietesPubliees ProprietesTDescendant{&TDescendant::Classe, &ProprietesTAvecTrous,
                                                                      DeclarationsTDescendant};
VSM_DEFINIR_SERIALIZABLE(TDescendant, TAvecTrous, &ProprietesTDescendant)

class TTypeInconnu : public TSerializable {
    VSM_SERIALIZABLE(TTypeInconnu)
};
inline constexpr TDeclarationProprietePubliee DeclarationsTTypeInconnu[] = {
    {"Connu", tkInteger, "Integer"},
    {"Mystere", tkRecord, "TypeMystere"},
};
inline constinit const TInfosProprietesPubliees ProprietesTTypeInconnu{
    &TTypeInconnu::Classe, &TSerializable::Proprietes, DeclarationsTTypeInconnu};
VSM_DEFINIR_SERIALIZABLE(TTypeInconnu, TSerializable, &ProprietesTTypeInconnu)

template <class T>
IPtr<T> Nouveau() {
    return IPtr<T>(Creer<T>());
}

} // namespace

TEST(Serializable, InstancesHaveTheirOwnBoxesFromOneDescription) {
    gDescriptions = 0;
    IPtr<TEchantillon> a = Nouveau<TEchantillon>();
    IPtr<TEchantillon> b = Nouveau<TEchantillon>();
    ASSERT_EQ(a->NombreParametres(), 7);
    a->SetLibelle("premier");
    b->SetLibelle("second");
    EXPECT_EQ(a->Libelle(), "premier");
    EXPECT_EQ(b->Libelle(), "second");
    EXPECT_NE(a->Parametre(0), b->Parametre(0));
    EXPECT_EQ(gDescriptions, 1) << "the class is described once";

    QStringList noms;
    for (const IPtr<ICustomParametre>& p : a->Parametres())
        noms << p->GetNom();
    EXPECT_EQ(noms, (QStringList{"Libelle", "Actif", "Nombre", "Duree", "Taux", "Quand", "Resultat"}));
    const TClasseParametre* classes[] = {
        &TParametreString::Classe, &TParametreBooleen::Classe,  &TParametreCardinal::Classe, &TParametreDuree::Classe,
        &TParametreSingle::Classe, &TParametreDateTime::Classe, &TParametreInterface::Classe};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(a->Parametre(i)->ClasseParametre(), classes[i]) << i;
}

TEST(Serializable, WritingThenReadingGivesBackEveryProperty) {
    IPtr<TEchantillon> a = Nouveau<TEchantillon>();
    a->SetLibelle("Élève");
    a->SetActif(true);
    a->ParametreDe<TParametreCardinal>(2)->SetValeur(4000000000u);
    a->ParametreDe<TParametreDuree>(3)->SetValeur(TypeDuree(0.75));
    a->ParametreDe<TParametreSingle>(4)->SetValeur(0.1f);
    a->ParametreDe<TParametreDateTime>(5)->SetValeur(45000.5);
    a->SetInterface(6, IPtr<IInterface>(Creer<TErreur>(QStringLiteral("absent"))->Interface()));

    TBanc ecrit;
    a->Serialiser(ecrit.Formateur.get(), &TFSComplet);
    const QByteArray octets = ecrit.Flux.Octets();
    // The boxes follow one another in declaration order.
    int position = -1;
    for (const char* nom : {"Libelle", "Actif", "Nombre", "Duree", "Taux", "Quand", "Resultat"}) {
        const int trouve = int(octets.indexOf(nom));
        EXPECT_GT(trouve, position) << nom;
        position = trouve;
    }

    IPtr<TEchantillon> b = Nouveau<TEchantillon>();
    TBanc lu(octets);
    b->Deserialiser(lu.Formateur.get(), &TFSComplet);
    EXPECT_EQ(lu.Flux.Restant(), 0);
    EXPECT_EQ(b->Libelle(), "Élève");
    EXPECT_TRUE(b->Actif());
    EXPECT_EQ(b->ParametreDe<TParametreCardinal>(2)->GetValeur(), 4000000000u);
    EXPECT_EQ(b->ParametreDe<TParametreDuree>(3)->GetValeur().FValeur, 0.75);
    EXPECT_EQ(b->ParametreDe<TParametreSingle>(4)->GetValeur(), 0.1f);
    EXPECT_EQ(b->ParametreDe<TParametreDateTime>(5)->GetValeur(), 45000.5);
    IPtr<IResultat> r = Supports<IResultat>(b->GetInterface(6).get());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Message(), "absent");
}

TEST(Serializable, AccessorsRefuseABoxOfAnotherType) {
    IPtr<TEchantillon> a = Nouveau<TEchantillon>();
    EXPECT_THROW(a->GetBooleen(0), EInvalidCast);
    EXPECT_THROW(a->SetChaine(1, "x"), EInvalidCast);
    EXPECT_THROW(a->GetInterface(0), EInvalidCast);
    EXPECT_THROW(a->Parametre(7), EInvalidCast);
    EXPECT_THROW(a->Parametre(-1), EInvalidCast);
}

TEST(Serializable, GapsInPositionsGiveEmptyEntries) {
    TListeProprietesPubliees liste(&ProprietesTDescendant);
    EXPECT_EQ(liste.ClasseParente(), &TDescendant::Classe);
    ASSERT_EQ(liste.Count(), 6);
    const char* attendus[] = {"A", "B", "", "D", "E", "F"};
    for (int i = 0; i < liste.Count(); ++i)
        EXPECT_EQ(liste.Items(i)->Libelle(), attendus[i]) << i;
    EXPECT_TRUE(liste.Items(2)->EstVide());
    EXPECT_EQ(liste.Items(2)->Classe(), &ClasseTObject);
    EXPECT_EQ(liste.Items(1)->Owner(), &TDescendant::Classe) << "the empty gap was filled by the descendant";
    EXPECT_FALSE(liste.Items(1)->Stocke());
    EXPECT_EQ(liste.Items(5)->Classe(), &TErreur::Classe);
    EXPECT_EQ(liste.Items(5)->Type(), tkClass);

    // The boxes skip the gap: one per named property, in position order.
    IPtr<TDescendant> d = Nouveau<TDescendant>();
    QStringList noms;
    for (const IPtr<ICustomParametre>& p : d->Parametres())
        noms << p->GetNom();
    EXPECT_EQ(noms, (QStringList{"A", "B", "D", "E", "F"}));
    EXPECT_EQ(d->Parametre(4)->ClasseParametre(), &TParametreObject::Classe)
        << "a class-typed property takes the box of the nearest class that has one";

    TCustomTraceur traceur;
    const QString trace = TProprietePubliee::TracerPropriete(liste.Items(5), false, &traceur);
    EXPECT_TRUE(trace.contains("tkClass") && trace.contains("TErreur") && trace.contains("Libelle"))
        << trace.toStdString();
    EXPECT_TRUE(TProprietePubliee::TracerPropriete(nullptr, false, &traceur).contains("NULL"));
}

TEST(Serializable, APropertyWithoutMetaInformationIsRefusedEachTime) {
    for (int essai = 0; essai < 2; ++essai) {
        IPtr<TTypeInconnu> o = Nouveau<TTypeInconnu>();
        try {
            o->Parametres();
            FAIL() << "refused";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "Les méta-informations de nom \"TypeMystere\" sont incomplètes ou manquantes.");
        }
    }
    IPtr<IMetaInfoClasse> mi = TSingletonMetaInfo::GetMetaInfoClasse(&TTypeInconnu::Classe);
    EXPECT_FALSE(Supports<IInstanciateurParametres>(mi)) << "no partial description stays behind";
}

TEST(Serializable, TracesTheParametersWithinTheClassParagraph) {
    TCustomTraceur traceur;
    IPtr<TEchantillon> a = Nouveau<TEchantillon>();
    a->SetLibelle("trace-moi");
    const QString trace = a->Tracer(true, &traceur);
    EXPECT_TRUE(trace.contains("TEchantillon")) << trace.toStdString();
    EXPECT_TRUE(trace.contains("trace-moi")) << trace.toStdString();
    a->SetTraceActive(false);
    EXPECT_TRUE(a->Tracer(true, &traceur).isEmpty());
}
