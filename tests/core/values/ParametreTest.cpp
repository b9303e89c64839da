#include "core/values/Parametre.h"

#include "core/calendar/MethodesDomaine.h"
#include "core/journal/Traceur.h"
#include "core/meta/BinaryFormatter.h"
#include "core/meta/Flux.h"
#include "core/meta/ListeMetaInfo.h"
#include "core/objects/Comparaison.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace vsm;

namespace {

// Wire pieces of the binary format.
QByteArray Octets(const char* AHex) { return QByteArray::fromHex(AHex); }
QByteArray Chaine(const QString& ATexte) {
    const QByteArray utf8 = ATexte.toUtf8();
    const int32_t n = int32_t(utf8.size());
    return QByteArray(reinterpret_cast<const char*>(&n), 4) + utf8;
}

// A formatter of either format over its own stream.
struct TBanc {
    explicit TBanc(bool AAvecTaille, const QByteArray& AOctets = QByteArray()) : Flux(AOctets) {
        TBinaryFormatter* f = AAvecTaille ? Creer<TBinaryFormatterWithSize>(nullptr, true, &Flux, false)
                                          : Creer<TBinaryFormatter>(nullptr, true, &Flux, false);
        Formateur = IPtr<TBinaryFormatter>(f);
    }
    TFluxMemoire Flux;
    IPtr<TBinaryFormatter> Formateur;
};

// An object that counts its destructions.
class TTemoin : public TObjetInterfacable {
public:
    explicit TTemoin(int* ACompteur) : TObjetInterfacable(false), FCompteur(ACompteur) {}
    ~TTemoin() override { ++*FCompteur; }

private:
    int* FCompteur;
};

template <class P>
IPtr<P> Boite(const QString& ANom, const typename P::Valeur& AValeur) {
    return IPtr<P>(Creer<P>(ANom, AValeur));
}

TypeDomaine Semaines(std::initializer_list<int> ASemaines) {
    TypeDomaine d;
    for (int s : ASemaines)
        d.AjouterSemaine(s);
    return d;
}

class ParametreTest : public ::testing::Test {
protected:
    void SetUp() override { TCustomParametre::DeclarerClassesParametres(); }
};

// One box of each type: its class name on the wire, the value's bytes in both
// formats, and how to read the value back for comparison.
struct TCasBoite {
    const char* Classe;
    std::function<IPtr<TCustomParametre>()> Creer;
    QByteArray ValeurBinaire;
    QByteArray ValeurAvecTaille;
    std::function<bool(TCustomParametre*, TCustomParametre*)> Egales;
};

template <class P>
bool Egales(TCustomParametre* A, TCustomParametre* B) {
    const auto a = ParametreDeClasse<P>(A)->GetValeur();
    const auto b = ParametreDeClasse<P>(B)->GetValeur();
    return std::memcmp(&a, &b, sizeof a) == 0;
}

std::vector<TCasBoite> CasBoites() {
    const double dateHeure = 41000.25;
    return {
        {"TPARAMETREBOOLEEN", [] { return IPtr<TCustomParametre>(Creer<TParametreBooleen>("b", true)); }, Octets("01"),
         Octets("0100000001"), &Egales<TParametreBooleen>},
        {"TPARAMETRECARDINAL", [] { return IPtr<TCustomParametre>(Creer<TParametreCardinal>("b", 4294967295u)); },
         Octets("ffffffff"), Octets("04000000ffffffff"), &Egales<TParametreCardinal>},
        {"TPARAMETREINTEGER", [] { return IPtr<TCustomParametre>(Creer<TParametreInteger>("b", -2)); },
         Octets("feffffff"), Octets("04000000feffffff"), &Egales<TParametreInteger>},
        {"TPARAMETREINT64",
         [] { return IPtr<TCustomParametre>(Creer<TParametreInt64>("b", int64_t(0x0102030405060708))); },
         Octets("0807060504030201"), Octets("080000000807060504030201"), &Egales<TParametreInt64>},
        {"TPARAMETREREAL", [] { return IPtr<TCustomParametre>(Creer<TParametreReal>("b", 1.5)); },
         Octets("000000000000f83f"), Octets("08000000000000000000f83f"), &Egales<TParametreReal>},
        {"TPARAMETREDATETIME", [=] { return IPtr<TCustomParametre>(Creer<TParametreDateTime>("b", dateHeure)); },
         Octets("000000000805e440"), Octets("08000000000000000805e440"), &Egales<TParametreDateTime>},
        {"TPARAMETRESTRING", [] { return IPtr<TCustomParametre>(Creer<TParametreString>("b", QStringLiteral("é"))); },
         Octets("02000000c3a9"), Octets("02000000c3a9"),
         [](TCustomParametre* A, TCustomParametre* B) {
             return ParametreDeClasse<TParametreString>(A)->GetValeur() ==
                    ParametreDeClasse<TParametreString>(B)->GetValeur();
         }},
        // Weeks 1 and 52: bits 1 and 52 of the 64-bit word.
        {"TPARAMETREDOMAINE",
         [] {
             return IPtr<TCustomParametre>(Creer<TParametreDomaine>("b", Semaines({1, 52})));
         },
         Octets("0200000000001000"), Octets("080000000200000000001000"), &Egales<TParametreDomaine>},
    };
}

TEST_F(ParametreTest, EveryBoxWritesItsCompleteRecordAndReadsItBack) {
    for (const TCasBoite& cas : CasBoites()) {
        for (bool avecTaille : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(cas.Classe)).arg(avecTaille).toStdString());
            IPtr<TCustomParametre> boite = cas.Creer();
            TBanc ecriture(avecTaille);
            ecriture.Formateur->EcrireInterface(boite->Interface(), &TFSComplet);

            // Class name, marker false, name, LibererValeur, Reserve, value.
            QByteArray attendu = Chaine(QLatin1String(cas.Classe));
            attendu +=
                avecTaille
                    ? QByteArray(Octets("0100000000") + Chaine("b") + Octets("0100000000") + Octets("0400000000000000"))
                    : QByteArray(Octets("00") + Chaine("b") + Octets("00") + Octets("00000000"));
            attendu += avecTaille ? cas.ValeurAvecTaille : cas.ValeurBinaire;
            EXPECT_EQ(ecriture.Flux.Octets().toHex(), attendu.toHex());

            TBanc lecture(avecTaille, ecriture.Flux.Octets());
            IPtr<IInterface> lu = lecture.Formateur->LireInterface(&TFSComplet);
            IPtr<ICustomParametre> relu = Supports<ICustomParametre>(lu);
            ASSERT_TRUE(relu);
            EXPECT_EQ(relu->GetNom(), QStringLiteral("b"));
            EXPECT_EQ(QLatin1String(relu->GetObjet()->ClasseParametre()->Nom).toString().toUpper(),
                      QLatin1String(cas.Classe));
            EXPECT_TRUE(cas.Egales(boite.get(), relu->GetObjet()));
            EXPECT_EQ(lecture.Flux.Position(), lecture.Flux.Size());
        }
    }
}

TEST_F(ParametreTest, ElementsFormatCarriesTheValueAloneAndTheOwnerRestoresTheName) {
    IPtr<TParametreInteger> boite = Boite<TParametreInteger>("LTA", 7);
    TBanc ecriture(false);
    // As the parameter command writes it: the name, then the box as its elements.
    ecriture.Formateur->EcrireChaine(boite->Nom());
    ecriture.Formateur->EcrireInterface(boite->Interface(), &TFSElements);
    EXPECT_EQ(ecriture.Flux.Octets().toHex(),
              QByteArray(Chaine("LTA") + Chaine("TPARAMETREINTEGER") + Octets("07000000")).toHex());

    TBanc lecture(false, ecriture.Flux.Octets());
    QString nom;
    lecture.Formateur->LireChaine(nom);
    IPtr<ICustomParametre> relu = Supports<ICustomParametre>(lecture.Formateur->LireInterface(&TFSElements));
    ASSERT_TRUE(relu);
    EXPECT_TRUE(relu->GetNom().isEmpty());
    relu->GetObjet()->SetNom(nom);
    EXPECT_EQ(relu->GetNom(), QStringLiteral("LTA"));
    EXPECT_EQ(ParametreDeClasse<TParametreInteger>(relu->GetObjet())->GetValeur(), 7);
}

TEST_F(ParametreTest, ObjectBoxWritesItsObjectWithClassAndOwnsWhatItReads) {
    TParametreInteger* interne = Creer<TParametreInteger>("i", 9);
    interne->AnnulerLiberationAutomatique();
    IPtr<TParametreObject> boite = Boite<TParametreObject>("o", interne);
    boite->SetLibererValeur(true);

    TBanc ecriture(false);
    ecriture.Formateur->EcrireInterface(boite->Interface(), &TFSComplet);
    const QByteArray attendu = Chaine("TPARAMETREOBJECT") + Octets("00") + Chaine("o") + Octets("01") +
                               Octets("00000000") + Chaine("TPARAMETREINTEGER") + Octets("00") + Chaine("i") +
                               Octets("00") + Octets("00000000") + Octets("09000000");
    EXPECT_EQ(ecriture.Flux.Octets().toHex(), attendu.toHex());

    TBanc lecture(false, ecriture.Flux.Octets());
    IPtr<ICustomParametre> relu = Supports<ICustomParametre>(lecture.Formateur->LireInterface(&TFSComplet));
    ASSERT_TRUE(relu);
    TObjetInterfacable* objet = ParametreDeClasse<TParametreObject>(relu->GetObjet())->GetValeur();
    ASSERT_NE(objet, nullptr);
    EXPECT_NE(objet, interne);
    EXPECT_EQ(ParametreDeClasse<TParametreInteger>(dynamic_cast<TCustomParametre*>(objet))->GetValeur(), 9);
    EXPECT_TRUE(relu->GetObjet()->LibererValeur());
    // Under the sanitizers, the boxes freeing their objects shows no leak and no double free.
}

TEST_F(ParametreTest, NilObjectTravelsAsNil) {
    IPtr<TParametreObject> boite = Boite<TParametreObject>("o", nullptr);
    TBanc ecriture(false);
    boite->SerialiserDonnee(ecriture.Formateur.get(), &TFSComplet);
    EXPECT_EQ(ecriture.Flux.Octets(), Chaine("NIL"));
}

TEST_F(ParametreTest, ValueTypesAreFoundByNameAndAliasAndCreateTheirBox) {
    const struct {
        const char* NomType;
        const TClasseParametre* Classe;
    } cas[] = {
        {"BOOLEAN", &TParametreBooleen::Classe},     {"CARDINAL", &TParametreCardinal::Classe},
        {"LONGWORD", &TParametreCardinal::Classe},   {"LONGCARD", &TParametreCardinal::Classe},
        {"UINT32", &TParametreCardinal::Classe},     {"INTEGER", &TParametreInteger::Classe},
        {"LONGINT", &TParametreInteger::Classe},     {"INT64", &TParametreInt64::Classe},
        {"REAL", &TParametreReal::Classe},           {"DOUBLE", &TParametreReal::Classe},
        {"TDateTime", &TParametreDateTime::Classe},  {"STRING", &TParametreString::Classe},
        {"TypeDomaine", &TParametreDomaine::Classe},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.NomType);
        IPtr<ICustomParametre> p = TCustomParametre::InstancierParNomType(QLatin1String(c.NomType), "Prop");
        ASSERT_TRUE(p);
        EXPECT_EQ(p->GetObjet()->ClasseParametre(), c.Classe);
        EXPECT_EQ(p->GetNom(), QStringLiteral("Prop"));
    }
    EXPECT_FALSE(TCustomParametre::InstancierParNomType("TypeInconnuDesBoites", "x"));

    const TGUID guids[] = {
        "{D5381AE6-CC50-4DE4-A078-91796D74706F}"_guid, "{D4B4E294-DF27-413D-9616-D75D69765B60}"_guid,
        "{E1964C5D-A1DE-4C43-B074-B4E5071FCDA2}"_guid, "{D15B85B0-D6DE-4430-BC7C-300B6B69116C}"_guid,
        "{D7216D02-09B3-4B38-9C83-F7435A77B025}"_guid, "{C975B4F3-007D-4FC7-BC86-0EF14028FD5D}"_guid,
        "{D1A6AC12-502B-45F7-ACB9-66CBE41680B7}"_guid, "{B4FD8BFA-4CC8-44D2-94F4-409DEE7B6160}"_guid};
    const TDescripteurValeur* types[] = {
        &DescripteurValeurBooleen, &DescripteurValeurCardinal, &DescripteurValeurInteger, &DescripteurValeurInt64,
        &DescripteurValeurReal,    &DescripteurValeurDateTime, &DescripteurValeurString,  &DescripteurValeurDomaine};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(TSingletonMetaInfo::GetGuidMetaInfo(types[i]->DeclarerMetaInfo().get()), guids[i]);
}

TEST_F(ParametreTest, ClassPropertiesFindTheObjectBoxThroughTheRootClass) {
    static constexpr TClassInfo ClasseQuelconque{"TClasseQuelconqueDesBoites", &ClasseTObjetInterfacable};
    IPtr<ICustomParametre> p = TCustomParametre::InstancierPourClasse(&ClasseQuelconque, "Photo");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->GetObjet()->ClasseParametre(), &TParametreObject::Classe);
}

// A second box class for the Cardinal type.
class TParametreCardinalBis : public TParametreCardinal {
public:
    static const TClasseParametre Classe;
    using TParametreCardinal::TParametreCardinal;
    const TClasseParametre* ClasseParametre() const override { return &Classe; }
};
const TClasseParametre TParametreCardinalBis::Classe = {
    {{"TParametreCardinalBis", &TParametreCardinal::Classe},
     [](bool) -> TObjetSerialisable* { return Creer<TParametreCardinalBis>(); },
     nullptr},
    &DescripteurValeurCardinal,
    [](const QString& ANom, bool) -> TCustomParametre* { return Creer<TParametreCardinalBis>(ANom); }};

TEST_F(ParametreTest, ASecondBoxClassLeavesTheFirstLinkInPlace) {
    IPtr<IMetaInfoClasse> bis = TCustomParametre::DeclarerMetaInfoClasse(&TParametreCardinalBis::Classe);
    IPtr<IAvecMetaInfoTypeDonnee> type = Supports<IAvecMetaInfoTypeDonnee>(bis);
    ASSERT_TRUE(type);
    EXPECT_EQ(type->GetMetaInfoTypeDonnee()->GetNom(), QStringLiteral("CARDINAL"));
    IPtr<ICustomParametre> p = TCustomParametre::InstancierParNomType("CARDINAL", "x");
    EXPECT_EQ(p->GetObjet()->ClasseParametre(), &TParametreCardinal::Classe);
}

TEST_F(ParametreTest, ComparisonsFollowEachTypeAndModeOneInverts) {
    EXPECT_EQ(TMethodesBooleen::Comparer(false, true), -1);
    EXPECT_EQ(TMethodesCardinal::Comparer(4294967295u, 1u), 1);
    EXPECT_EQ(TMethodesInteger::Comparer(-1, 1), -1);
    EXPECT_EQ(TMethodesInt64::Comparer(-1, 1, 1), 1);
    EXPECT_EQ(TMethodesReal::Comparer(1.0, 1.0 + 1e-13), 0);
    EXPECT_EQ(TMethodesReal::Comparer(1.0, 1.0001), -1);
    EXPECT_EQ(TMethodesDateTime::Comparer(2.0, 1.0), 1);
    EXPECT_EQ(TMethodesString::Comparer("abc", "ABC"), 0);
    EXPECT_EQ(TMethodesString::Comparer("abc", "abd"), -1);
    EXPECT_EQ(TMethodesString::Comparer("abc", "abd", 1), 1);
    // The week set with the greater pattern orders first.
    EXPECT_EQ(TMethodes<TValeurDomaine>::Comparer(Semaines({1}), Semaines({10})), 1);
    EXPECT_EQ(TMethodes<TValeurDomaine>::Comparer(Semaines({10}), Semaines({1})), -1);
    EXPECT_EQ(TMethodes<TValeurDomaine>::Comparer(Semaines({1}), Semaines({10}), 1), -1);
}

TEST_F(ParametreTest, NullAndClearedValues) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(TMethodesReal::EstValeurNulle(nan));
    EXPECT_FALSE(TMethodesReal::EstValeurNulle(0.0));
    EXPECT_TRUE(TMethodesDateTime::EstValeurNulle(nan));
    EXPECT_FALSE(TMethodesBooleen::EstValeurNulle(false));
    EXPECT_FALSE(TMethodesCardinal::EstValeurNulle(0));
    EXPECT_TRUE(TMethodesString::EstValeurNulle(QString()));
    EXPECT_TRUE(TMethodes<TValeurDomaine>::EstValeurNulle(TypeDomaine()));
    EXPECT_FALSE(TMethodes<TValeurDomaine>::EstValeurNulle(Semaines({3})));
    EXPECT_TRUE(TMethodesObject::EstValeurNulle(nullptr));

    double d = nan;
    TMethodesDateTime::Vider(d, false);
    EXPECT_EQ(d, 0.0);
    EXPECT_FALSE(TMethodesDateTime::EstValeurNulle(d));
}

TEST_F(ParametreTest, ObjectBoxFreesTheReplacedObjectOnlyWhenItOwnsIt) {
    int detruits = 0;
    TTemoin* premier = Creer<TTemoin>(&detruits);
    IPtr<TParametreObject> boite = Boite<TParametreObject>("o", premier);
    boite->SetValeur(Creer<TTemoin>(&detruits));
    EXPECT_EQ(detruits, 0); // not owned: the first survives
    premier->Detruire();
    detruits = 0;

    TObjetInterfacable* second = boite->GetValeur();
    boite->SetLibererValeur(true);
    boite->SetValeur(second); // the same object again is not freed
    EXPECT_EQ(detruits, 0);
    boite->SetValeur(Creer<TTemoin>(&detruits));
    EXPECT_EQ(detruits, 1);
    boite.reset();
    EXPECT_EQ(detruits, 2);
}

TEST_F(ParametreTest, AssignCopiesNameAndValueOfTheSameClassOnly) {
    IPtr<TParametreString> source = Boite<TParametreString>("Nom", "valeur");
    source->SetLibererValeur(true);
    IPtr<TParametreString> copie = Boite<TParametreString>("", "");
    copie->Assign(source.get());
    EXPECT_EQ(copie->Nom(), QStringLiteral("Nom"));
    EXPECT_EQ(copie->GetValeur(), QStringLiteral("valeur"));
    EXPECT_TRUE(copie->LibererValeur());

    IPtr<TParametreInteger> autre = Boite<TParametreInteger>("Nom", 1);
    EXPECT_THROW(autre->Assign(source.get()), EInvalidCast);
    EXPECT_EQ(autre->GetValeur(), 1);
}

TEST_F(ParametreTest, AssignedObjectIsFreedOnceByItsSource) {
    int detruits = 0;
    IPtr<TParametreObject> source = Boite<TParametreObject>("o", Creer<TTemoin>(&detruits));
    source->SetLibererValeur(true);
    IPtr<TParametreObject> copie = Boite<TParametreObject>("", nullptr);
    copie->Assign(source.get());
    EXPECT_EQ(copie->GetValeur(), source->GetValeur());
    EXPECT_FALSE(copie->LibererValeur());
    copie.reset();
    EXPECT_EQ(detruits, 0);
    source.reset();
    EXPECT_EQ(detruits, 1);
}

TEST_F(ParametreTest, TraceOfABoxIsItsClassParagraphAroundItsValue) {
    TCustomTraceur traceur;
    IPtr<TParametreCardinal> boite = Boite<TParametreCardinal>("c", 4294967295u);
    EXPECT_TRUE(boite->GetTraceActive());
    EXPECT_EQ(boite->Tracer(false, &traceur),
              QStringLiteral("TParametreCardinal\r\n  CARDINAL\r\n  Valeur = 4294967295\r\n"));
    EXPECT_EQ(traceur.Indentation(), 0);

    const struct {
        std::function<IPtr<TCustomParametre>()> Creer;
        const char* Texte;
    } cas[] = {
        {[] { return IPtr<TCustomParametre>(Creer<TParametreBooleen>("b", true)); }, "BOOLEAN\r\nValeur = TRUE\r\n"},
        {[] { return IPtr<TCustomParametre>(Creer<TParametreInteger>("b", -5)); }, "INTEGER\r\nValeur = -5\r\n"},
        {[] { return IPtr<TCustomParametre>(Creer<TParametreInt64>("b", int64_t(-1) << 40)); },
         "INT64\r\nValeur = -1099511627776\r\n"},
        {[] { return IPtr<TCustomParametre>(Creer<TParametreString>("b", "abc")); }, "STRING\r\nValeur = abc\r\n"},
        {[] {
             return IPtr<TCustomParametre>(Creer<TParametreDomaine>("b", Semaines({1, 2, 3, 5})));
         },
         "TypeDomaine\r\nValeur = [1..3,5]\r\n"},
        {[] { return IPtr<TCustomParametre>(Creer<TParametreObject>("b", nullptr)); },
         "TOBJECT\r\nValeur = $00000000\r\nNIL\r\n"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(c.Creer()->TracerDonnee(&traceur), QLatin1String(c.Texte));

    boite->SetTraceActive(false);
    EXPECT_TRUE(boite->Tracer(true, &traceur).isEmpty());
    EXPECT_TRUE(boite->TracerDonnee(&traceur).isEmpty());
}

TEST_F(ParametreTest, ObjectValueTraceShowsTheObjectOrSaysItCannot) {
    TCustomTraceur traceur;
    int detruits = 0;
    TTemoin* temoin = Creer<TTemoin>(&detruits);
    IPtr<TParametreObject> boite = Boite<TParametreObject>("o", temoin);
    boite->SetLibererValeur(true);
    const QString trace = boite->TracerDonnee(&traceur);
    EXPECT_TRUE(trace.startsWith(QStringLiteral("TOBJECT\r\nValeur = $")));
    EXPECT_TRUE(trace.endsWith(QStringLiteral("Objet non traçable\r\n")));

    IPtr<TParametreInteger> interne = Boite<TParametreInteger>("i", 3);
    IPtr<TParametreObject> avecTracable = Boite<TParametreObject>("o", interne.get());
    EXPECT_TRUE(avecTracable->TracerDonnee(&traceur).contains(QStringLiteral("Valeur = 3")));
}

TEST_F(ParametreTest, TracesWithoutATracerUseTheInstalledDefault) {
    IPtr<TParametreInteger> boite = Boite<TParametreInteger>("i", 3);
    PoserFournisseurTraceurParDefaut(nullptr);
    EXPECT_TRUE(boite->TracerDefaut().contains(QStringLiteral("Valeur = 3"))) << "the global tracer by default";
    PoserFournisseurTraceurParDefaut([]() -> TCustomTraceur* { return nullptr; });
    EXPECT_TRUE(boite->TracerDefaut().isEmpty()) << "an installed provider wins";
    PoserFournisseurTraceurParDefaut(nullptr);
}

} // namespace
