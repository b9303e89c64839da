// The stored forms of the competence evaluations: the kinds of individual and
// resource they may name, the older grades files' evaluations made by the
// teacher of their service with an identifier made unique.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_Evaluation.h"
#include "model/tables/TableAmb_Evaluation.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_Professeur.h"
#include "tests/model/stored/BaseNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetEvaluations : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    NetEvaluations() {
        FProfesseur = FArticles.Professeur(QStringLiteral("Dupont"));
        TypeGroupe g;
        FBase.Xi<TXiGroupe>().InitialiserArticle(g);
        g.NomTEV = g.NomKORVANE = QStringLiteral("Latin");
        FGroupe = FBase.Xi<TXiGroupe>().Creer(g);
    }



    uint32_t FProfesseur = 0, FGroupe = 0;
};

TEST_F(NetEvaluations, OnlyTeachersAndStaffMadeAnEvaluation) {
    Instancier(POV_AMBERON, V({23}));
    auto* net = Net<TNetEvaluation>(u"EVALUATION");
    ASSERT_NE(net, nullptr);

    TypeNetEvaluation s;
    s.GenreIndividu = tGI_Professeur;
    s.IdentIndividu = Ident<TXiProfesseur>(FProfesseur);
    s.GenreRessource = TypeGenreRessource::Groupe;
    s.IdentRessource = Ident<TXiGroupe>(FGroupe);
    s.DateOrigine = 45000;
    TypeEvaluation e;
    IPtr<IErreur> erreur;
    net->ConvertirNetEnType(s, e, erreur, GenreConversionCreation);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(e.NumeroIndividu, FProfesseur);
    EXPECT_EQ(e.NumeroRessource, FGroupe);
    EXPECT_TRUE(e.EstExtrait);
    EXPECT_EQ(e.DateOrigine, 45000.0);

    // The administration and a room are not admitted, both ways.
    s.GenreIndividu = tGI_Administratif;
    s.GenreRessource = TypeGenreRessource::Salle;
    net->ConvertirNetEnType(s, e, erreur, GenreConversionModification);
    EXPECT_EQ(e.NumeroIndividu, 0u);
    EXPECT_EQ(e.NumeroRessource, 0u);
    ASSERT_TRUE(erreur);
    EXPECT_EQ(erreur->Message(), QStringLiteral("Erreur conversion déserialisation EVALUATION (TNetEvaluation)"));
    EXPECT_EQ(Messages(erreur), (QStringList{QStringLiteral("Individu inexistant"), QStringLiteral("Ressource inexistante")}));

    e.GenreIndividu = tGI_Administratif;
    e.NumeroIndividu = FProfesseur;
    e.GenreRessource = TypeGenreRessource::Groupe;
    e.NumeroRessource = FGroupe;
    erreur = nullptr;
    net->ConvertirTypeEnNet(e, s, erreur, 0, GenreConversionModification);
    EXPECT_EQ(s.IdentIndividu, 0u);
    EXPECT_EQ(s.IdentRessource, Ident<TXiGroupe>(FGroupe));
    ASSERT_TRUE(erreur);
    EXPECT_EQ(erreur->Message(), QStringLiteral("Erreur conversion sérialisation EVALUATION"));
    EXPECT_EQ(Messages(erreur), QStringList{QStringLiteral("Individu inexistant")});
}

TEST_F(NetEvaluations, OlderGradesFilesGiveEachEvaluationItsOwnIdentifier) {
    Instancier(POV_KORVANE, V({19}));
    auto* net = Net<TNetEvaluationAvantAmberon>(u"EVALUATION");
    ASSERT_NE(net, nullptr);
    auto& evaluations = FBase.Xi<TXiEvaluation>();
    TypeEvaluation existante;
    evaluations.InitialiserArticle(existante);
    existante.GenreIndividu = tGI_Professeur;
    existante.NumeroIndividu = FProfesseur;
    evaluations.Creer(existante);

    TypeNetEvaluationAvantAmberon s;
    s.Libelle = QStringLiteral("Lire une carte");
    s.AcquiseParDefaut = true;
    TypeEvaluation e;
    e.IdentifiantGUID = existante.IdentifiantGUID;
    e.Prive = true;
    IPtr<IErreur> erreur;
    net->ConvertirDepuisStockage(&s, &e, erreur, false);
    EXPECT_FALSE(erreur);
    EXPECT_NE(e.IdentifiantGUID, existante.IdentifiantGUID);
    EXPECT_EQ(evaluations.ChercherParGUID(e.IdentifiantGUID), 0u);
    EXPECT_EQ(e.GenreIndividu, tGI_Professeur);
    EXPECT_EQ(e.NumeroIndividu, 0u); // no service, no teacher
    EXPECT_FALSE(e.Prive);
    EXPECT_TRUE(e.AcquiseParDefaut);
    EXPECT_TRUE(e.EstExtrait);
}

TEST_F(NetEvaluations, HistoricalEvaluationsNeedASubjectAndALevel) {
    Instancier(POV_AMBERON, V({23}));
    auto* net = Net<TNetEvaluationHistorique>(u"EVALUATIONHISTORIQUE");
    ASSERT_NE(net, nullptr);
    TypeNetEvaluationHistorique s;
    s.GenreIndividu = tGI_Professeur;
    s.IdentIndividu = Ident<TXiProfesseur>(FProfesseur);
    TypeEvaluationHistorique e;
    IPtr<IErreur> erreur;
    net->ConvertirNetEnType(s, e, erreur, GenreConversionCreation);
    EXPECT_EQ(e.NumeroIndividu, FProfesseur);
    EXPECT_EQ(Messages(erreur), (QStringList{QStringLiteral("Article inexistant TXiMatiere - IDENT = 0"),
                                             QStringLiteral("Article inexistant TXiNiveau - IDENT = 0")}));
    s.GenreIndividu = tGI_Inspecteur;
    erreur = nullptr;
    net->ConvertirNetEnType(s, e, erreur, GenreConversionCreation);
    EXPECT_TRUE(Messages(erreur).contains(QStringLiteral("Individu inexistant")));
}

} // namespace
} // namespace vsm
