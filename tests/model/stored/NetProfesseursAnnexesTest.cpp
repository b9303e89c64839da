// The stored forms of the teachers kept outside the teacher table: ministry
// teachers with the fixed-width layout of files before 20, former teachers,
// planned teachers whose references are all optional.

#include "model/stored/decl/ProfesseursAnnexes.h"
#include "model/tables/TableAmb_Civilite.h"
#include "model/tables/TableAmb_EtablissementBase.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_ProfesseurGEP.h"
#include "model/tables/TableAmb_ProfesseurHistorique.h"
#include "model/tables/TableAmb_ProfesseurPrevisionnel.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetProfesseursAnnexes : public ::testing::Test, protected essai::TBaseNetEssai {};

TEST_F(NetProfesseursAnnexes, EachFileGetsTheLayoutOfItsVersion) {
    VerifierDispositions({{POV_AMBERON, {19}, u"PROFESSEURGEP", ""},
                          {POV_KORVANE, {11}, u"PROFESSEURGEP", ""},
                          {POV_KORVANE, {12, 0, 0, 0}, u"PROFESSEURGEP", "TNetProfesseurGEPAMBAvant20_0_0"},
                          {POV_TEV, {16}, u"PROFESSEURGEP", "TNetProfesseurGEPAMBAvant20_0_0"},
                          {POV_TEV, {20}, u"PROFESSEURGEP", "TNetProfesseurGEP"},
                          {POV_AMBERON, {20, 0, 0, 0}, u"PROFESSEURGEP", "TNetProfesseurGEP"},
                          {POV_TEV, {15}, u"PROFESSEURHISTORIQUE", ""},
                          {POV_TEV, {16, 0, 0, 0}, u"PROFESSEURHISTORIQUE", "TNetProfesseurHistorique"},
                          {POV_SN, {3}, u"PROFESSEURHISTORIQUE", "TNetProfesseurHistorique"},
                          {POV_KORVANE, {19}, u"PROFESSEURPREVISIONNEL", ""},
                          {POV_TEV, {5}, u"PROFESSEURPREVISIONNEL", "TNetProfesseurPrevisionnel"},
                          {POV_KORVANE, {20, 0, 0, 0}, u"PROFESSEURPREVISIONNEL", "TNetProfesseurPrevisionnel"}});
}

TEST_F(NetProfesseursAnnexes, AMinistryTeacherOfAnOlderFileIsReadFromItsShortStrings) {
    Instancier(POV_TEV, V({16}));
    auto* net = Net<TNetProfesseurGEPAMBAvant20_0_0>(u"PROFESSEURGEP");
    ASSERT_NE(net, nullptr);
    TypeNetProfesseurGEPAMBAvant20_0_0 s;
    s.Ident = 9;
    s.NumeroIndividu = QStringLiteral("0123456789");
    s.Nom = QStringLiteral("DURAND");
    s.Prenom = QStringLiteral("Claire");
    s.Abreviation = QStringLiteral("CDU");
    s.Sexe = 2;
    s.Traite = true;
    s.TypeRessourceProf = RP_Local;
    s.Fonction = QStringLiteral("ENS");
    EXPECT_EQ(essai::TailleEnregistrementNet(*net, s), 250);

    // No establishment: an error, the teacher still read.
    TypeProfesseurGEP d;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiEtablissementBase - IDENT = 0")});
    EXPECT_EQ(d.NumeroEtablissementBase, 0u);
    EXPECT_EQ(d.NumeroIndividu, QStringLiteral("0123456789"));
    EXPECT_EQ(d.Nom, QStringLiteral("DURAND"));
    EXPECT_EQ(d.Prenom, QStringLiteral("Claire"));
    EXPECT_EQ(d.Abreviation, QStringLiteral("CDU"));
    EXPECT_EQ(d.Sexe, 2u);
    EXPECT_TRUE(d.Traite);
    EXPECT_EQ(d.TypeRessourceProf, RP_Local);
    EXPECT_EQ(d.Fonction, QStringLiteral("ENS"));
    EXPECT_EQ(d.NumeroDiscipline, 0u);
}

TEST_F(NetProfesseursAnnexes, APlannedTeacherNeedsNoneOfItsReferences) {
    Instancier(POV_AMBERON, V({20, 0, 0, 0}));
    auto* net = Net<TNetProfesseurPrevisionnel>(u"PROFESSEURPREVISIONNEL");
    ASSERT_NE(net, nullptr);
    const uint32_t professeur = FArticles.Professeur(QStringLiteral("Dupont"));
    TypeProfesseurPrevisionnel d;
    d.NumeroProfPropose = professeur;
    d.Duree.FValeur = 1.5;
    d.EtatService = TypeEtatServiceRepart::EnEchecRepart;
    d.CauseEchec = ceHSMaxProfAtteint;
    d.EstRattache = true;
    TypeNetProfesseurPrevisionnel s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(d, s, e, 0, GenreConversionModification);
    EXPECT_FALSE(e);
    EXPECT_EQ(s.IdentProfSouhaite, 0u);
    EXPECT_EQ(s.IdentProfPropose, Ident<TXiProfesseur>(professeur));
    EXPECT_EQ(essai::TailleEnregistrementNet(*net, s), 33);

    TypeProfesseurPrevisionnel lu;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(lu.NumeroProfSouhaite, 0u);
    EXPECT_EQ(lu.NumeroProfPropose, professeur);
    EXPECT_EQ(lu.Duree.FValeur, 1.5);
    EXPECT_EQ(lu.EtatService, TypeEtatServiceRepart::EnEchecRepart);
    EXPECT_EQ(lu.CauseEchec, ceHSMaxProfAtteint);
    EXPECT_TRUE(lu.EstRattache);
    EXPECT_FALSE(lu.Desactive);
}

} // namespace
} // namespace vsm
