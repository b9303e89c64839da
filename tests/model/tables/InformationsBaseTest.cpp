// The life of a base: the version conversions of its history, what a new
// history entry holds (clock, running program, country), the oldest
// operation, the teachers' grades files by generation and export date, and
// the previous years.

#include "model/tables/TableAmb_AnneePrecedente.h"
#include "model/tables/TableAmb_BasesProfesseurs.h"
#include "model/tables/TableAmb_InformationBase.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/decl/TablesAmb.h"

#include "model/settings/PaysDistribution.h"
#include "platform/rtl/DateTime.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;
using V = std::vector<uint32_t>;

// --- Conversions

TEST(InfoBaseVersion, DepuisUneVersion) {
    const struct {
        std::vector<uint8_t> Numeros;
        uint32_t Attendus[4];
    } cas[] = {{{}, {0, 0, 0, 0}},
               {{7, 2}, {7, 2, 0, 0}},
               {{1, 2, 3, 4}, {1, 2, 3, 4}},
               {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4}}};
    for (const auto& c : cas) {
        const TypeInfoBaseVersion v = InfoBaseDepuisVersion(TypeVersion(c.Numeros, QStringLiteral("Vesmarin")));
        EXPECT_EQ(v.NomApplication, QStringLiteral("Vesmarin"));
        EXPECT_EQ((V{v.NoVersion, v.NoSousVersion, v.NoRelease, v.NoSousRelease}),
                  V(std::begin(c.Attendus), std::end(c.Attendus)))
            << c.Numeros.size();
    }
}

TEST(InfoBaseVersion, VersUneVersion) {
    TypeInfoBaseVersion i;
    i.NomApplication = QStringLiteral("Base");
    i.NoVersion = 12;
    i.NoSousVersion = 0;
    i.NoRelease = 256 + 3; // one byte of it
    i.NoSousRelease = 255;
    const TypeVersion v = VersionDepuisInfoBase(i);
    EXPECT_EQ(v.Numeros, (std::vector<uint8_t>{12, 0, 3, 255}));
    EXPECT_EQ(v.NomApplication, QStringLiteral("Base"));
}

TEST(InfoBaseVersion, GenresEtPays) {
    const struct {
        uint32_t Valeur;
        TypeInfoBaseTypeApplication Appli;
        TypeInfoBasePaysDistribution Pays;
    } cas[] = {{0, IBTA_Monoposte, IBP_FRANCE},      {1, IBTA_Client, IBP_ITALIE},
               {7, IBTA_ClientAdministration, IBP_MAROC}, {8, IBTA_Vesmarin, IBP_FRANCE},
               {9, IBTA_NonDefini, IBP_FRANCE},      {127, IBTA_NonDefini, IBP_FRANCE},
               {128 + 2, IBTA_Serveur, IBP_BELGIQUE}, {0xFFFFFF80u + 3, IBTA_Relais, IBP_SUISSE}};
    for (const auto& c : cas) {
        EXPECT_EQ(TypeApplicationDepuisGenre(c.Valeur), c.Appli) << c.Valeur;
        EXPECT_EQ(PaysDistributionDepuisPays(c.Valeur), c.Pays) << c.Valeur;
    }
}

// --- Tables

class InformationsBase : public ::testing::Test {
protected:
    InformationsBase() : FBase(TablesAmb(), {{"TParametresContact", nullptr}}) {}

    TXiInformationBase& I() { return FBase.Xi<TXiInformationBase>("InformationBase"); }
    TXiBasesProfesseurs& B() { return FBase.Xi<TXiBasesProfesseurs>("BasesProfesseurs"); }
    TXiAnneePrecedente& A() { return FBase.Xi<TXiAnneePrecedente>("AnneePrecedente"); }

    // A teacher added raw: what a teacher requires is not the subject here.
    uint32_t Professeur() {
        TypeProfesseur p;
        p.Ident = ++FIdents;
        // Distinct names: the teachers refuse a second one of the same name.
        p.Nom = QStringLiteral("Professeur %1").arg(p.Ident);
        return FBase.Table("Professeur")->AjouterArticle(&p);
    }
    uint32_t Operation(TDateTime ADate, TypeInfoBaseOperation AOperation = IBO_Creation) {
        TypeInformationBase i;
        I().InitialiserArticle(i);
        i.Date = ADate;
        i.Operation = AOperation;
        return I().Creer(i);
    }
    uint32_t Fichier(uint32_t AProfesseur, uint32_t AGeneration, TDateTime AExport) {
        TypeBasesProfesseurs b;
        B().InitialiserArticle(b);
        b.NumeroProfesseur = AProfesseur;
        b.NoGeneration = AGeneration;
        b.InfosRecuperees[ExportBaseProfesseur].Date = AExport;
        return B().Creer(b);
    }

    essai::TBaseDeclaree FBase;
    uint32_t FIdents = 0;
};

TEST_F(InformationsBase, EntreeNeuveSansProgrammeDeclare) {
    TPorteeHorloge horloge(TDateTime(46000.25));
    TPorteeDescriptionApplication aucune(std::nullopt);
    TypeInformationBase i;
    i.ComplementInfo = QStringLiteral("ancien");
    i.BaseInfo.NoVersion = 9;
    I().InitialiserArticle(i);
    EXPECT_EQ(i.Date, 46000.25);
    EXPECT_EQ(i.Operation, IBO_NonDefini);
    EXPECT_EQ(i.ResultatOperation, IBR_Ok);
    EXPECT_TRUE(i.ComplementInfo.isEmpty());
    EXPECT_EQ(i.ApplicationInfo.TypeAppli, IBTA_NonDefini);
    EXPECT_EQ(i.ApplicationInfo.Version.NoVersion, 0u);
    EXPECT_TRUE(i.ApplicationInfo.Version.NomApplication.isEmpty());
    EXPECT_TRUE(i.ApplicationInfo.TitreApplication.isEmpty());
    EXPECT_EQ(i.ApplicationInfo.PaysDistribution, IBP_FRANCE);
    EXPECT_EQ(i.BaseInfo.NoVersion, 0u);

    // A missing article reads as the plain empty record, without the defaults.
    TypeInformationBase absent;
    EXPECT_FALSE(I().LireArticleSiExiste(99, absent));
    EXPECT_EQ(absent.Date, 0);
}

TEST_F(InformationsBase, EntreeNeuveDuProgrammeCourant) {
    const struct {
        const char* Nom;
        const char* Titre;
    } cas[] = {{"Vesmarin", "Vesmarin 3.1.4.1"}, {"", "3.1.4.1"}};
    for (const auto& c : cas) {
        TPorteeDescriptionApplication programme(TypeDescriptionApplication{
            TypeVersion({3, 1, 4, 1, 5}, QString::fromUtf8(c.Nom)), QStringLiteral("VSM"), 8});
        TPaysDeDistributionTemporaire pays(IBP_SUISSE);
        TypeInformationBase i;
        I().InitialiserArticle(i);
        const TypeInfoBaseApplication& a = i.ApplicationInfo;
        EXPECT_EQ(a.TitreApplication, QString::fromUtf8(c.Titre));
        EXPECT_EQ(a.IDNomProduit, QStringLiteral("VSM"));
        EXPECT_EQ(a.TypeAppli, IBTA_Vesmarin);
        EXPECT_EQ((V{a.Version.NoVersion, a.Version.NoSousVersion, a.Version.NoRelease, a.Version.NoSousRelease}),
                  (V{3, 1, 4, 1}));
        EXPECT_EQ(a.Version.NomApplication, QString::fromUtf8(c.Nom));
        EXPECT_EQ(a.PaysDistribution, IBP_SUISSE);
    }
}

TEST_F(InformationsBase, PremiereOperation) {
    EXPECT_EQ(I().DatePremiereOperation(), 0);
    Operation(300, IBO_Fusion);
    Operation(100, IBO_Creation);
    Operation(200, IBO_ImportTEV);
    Operation(100, IBO_Conversion);
    EXPECT_EQ(I().DatePremiereOperation(), 100);
}

TEST_F(InformationsBase, OperationsAutomatiques) {
    for (int o = 0; o <= int(IBO_ImportEmploiDuTemps); ++o) {
        TypeInformationBase i;
        i.Operation = TypeInfoBaseOperation(o);
        EXPECT_EQ(TXiInformationBase::EstOperationAutomatique(i), o == IBO_ImportTEVAuto || o == IBO_ImportSNAuto)
            << o;
    }
}

TEST_F(InformationsBase, FichiersParGenerationEtExport) {
    const uint32_t dupont = Professeur();
    const uint32_t durand = Professeur();
    const uint32_t g1 = Fichier(dupont, 1, 500);
    const uint32_t g2 = Fichier(dupont, 2, 500); // another generation, same day
    const uint32_t g1bis = Fichier(dupont, 1, 700); // the same generation exported again
    const uint32_t autre = Fichier(durand, 1, 500);
    EXPECT_THROW(Fichier(dupont, 1, 500), EExceptionCreationImpossible);

    EXPECT_EQ(B().ChercherParGeneration(dupont, 1, 500), g1);
    EXPECT_EQ(B().ChercherParGeneration(dupont, 1, 700), g1bis);
    EXPECT_EQ(B().ChercherParGeneration(dupont, 1, 600), 0u);
    EXPECT_EQ(B().ChercherParGeneration(durand, 1, 500), autre);
    EXPECT_EQ(B().DerniereExportation(dupont, 1), g1bis);
    EXPECT_EQ(B().DerniereExportation(dupont, 2), g2);
    EXPECT_EQ(B().DerniereExportation(dupont, 3), 0u);

    TCardinalDynArray n;
    B().ListerParProfesseur(dupont, n);
    EXPECT_EQ(Vecteur(n), (V{g1, g2, g1bis}));
}

TEST_F(InformationsBase, FichierDUnProfesseurExistant) {
    const uint32_t dupont = Professeur();
    EXPECT_THROW(Fichier(0, 1, 500), EExceptionReferencementInvalide);
    EXPECT_THROW(Fichier(dupont + 1, 1, 500), EExceptionReferencementInvalide);
    const uint32_t f = Fichier(dupont, 1, 500);
    EXPECT_THROW(FBase.Table("Professeur")->Supprimer(dupont), EExceptionReferencementArticleSurSuppression);
    EXPECT_NE(f, 0u);
}

TEST_F(InformationsBase, AnneesPrecedentes) {
    auto annee = [this](const char* ALibelle) {
        TypeAnneePrecedente a;
        A().InitialiserArticle(a);
        a.Libelle = QString::fromUtf8(ALibelle);
        return A().Creer(a);
    };
    const uint32_t a24 = annee("2024-2025");
    const uint32_t a22 = annee("2022-2023");
    const uint32_t a23 = annee("2023-2024");
    EXPECT_THROW(annee("2023-2024"), EExceptionCreationImpossible);
    TCardinalDynArray n;
    A().ListerParLibelle(n);
    EXPECT_EQ(Vecteur(n), (V{a22, a23, a24}));
}

} // namespace
} // namespace vsm
