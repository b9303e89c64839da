// Scheduled executions of punishments and their postponements (places stored
// plus one, the single execution of a punishment, references the store
// enforces), and the previous sanctions a sanction takes into account.

#include "model/tables/decl/ExecutionsPunitions.h"
#include "model/tables/TableAmb_LieuDossier.h"
#include "model/tables/TableAmb_Personnel.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_Punition.h"
#include "model/tables/TableAmb_Sanction.h"
#include "model/tables/decl/TablesAmb.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;

constexpr TDateTime Lundi = 46000;
constexpr TDateTime Mardi = Lundi + 1;

class ExecutionsPunitions : public ::testing::Test {
protected:
    ExecutionsPunitions() : FBase(TablesAmb(), {{"TParametresContact", nullptr}}) {}

    TXiProgrammationPunition& Executions() { return FBase.Xi<TXiProgrammationPunition>("ProgrammationPunition"); }
    TXiReportPunition& Reports() { return FBase.Xi<TXiReportPunition>("ReportPunition"); }
    TXiRelationSanctionSanctionsPrecedentes& Precedentes() {
        return FBase.Xi<TXiRelationSanctionSanctionsPrecedentes>("RelationSanctionSanctionsPrecedentes");
    }

    // Punishments, sanctions, locations and supervisors as they stand in their tables.
    template <class T>
    uint32_t Brut(const char* ATable, T AArticle = {}) {
        AArticle.Ident = ++FIdents;
        if constexpr (requires { AArticle.Nom; })
            AArticle.Nom = QString::number(FIdents);
        if constexpr (requires { AArticle.Libelle; })
            AArticle.Libelle = QString::number(FIdents);
        const uint32_t n = FBase.Table(ATable)->AjouterArticle(&AArticle);
        EXPECT_NE(n, 0u) << ATable; // refused by one of its indexes
        return n;
    }
    uint32_t Punition() { return Brut<TypePunition>("Punition"); }
    uint32_t Sanction() { return Brut<TypeSanction>("Sanction"); }

    uint32_t Execution(uint32_t APunition, TDateTime ADate, uint32_t APlace, uint32_t AReport = 0) {
        TypeProgrammationPunition e;
        Executions().InitialiserArticle(e);
        e.NumeroPunition = APunition;
        e.DateExecution = ADate;
        e.PlaceExecution = APlace;
        e.NumeroReportPunition = AReport;
        return Executions().Creer(e);
    }
    uint32_t Report(TDateTime ADate, uint32_t ALieu = 0, uint32_t APersonnel = 0, uint32_t AProfesseur = 0) {
        TypeReportPunition r;
        Reports().InitialiserArticle(r);
        r.DateReport = ADate;
        r.NumeroLieuDossier = ALieu;
        r.NumeroPersonnelSurveillant = APersonnel;
        r.NumeroProfesseurSurveillant = AProfesseur;
        return Reports().Creer(r);
    }
    uint32_t Precedente(uint32_t ASanction, uint32_t APrecedente) {
        TypeRelationSanctionSanctionsPrecedentes r;
        r.NumeroSanction = ASanction;
        r.NumeroSanctionPrecedente = APrecedente;
        return Precedentes().Creer(r);
    }

    essai::TBaseDeclaree FBase;
    uint32_t FIdents = 0;
};

TEST_F(ExecutionsPunitions, ExecutionsDUnePunition) {
    const uint32_t seule = Punition();
    const uint32_t deux = Punition();
    const uint32_t aucune = Punition();
    const uint32_t unique = Execution(seule, Lundi, 3);
    const uint32_t tard = Execution(deux, Mardi, 1);
    const uint32_t tot = Execution(deux, Lundi, 5);
    const uint32_t avant = Execution(deux, Lundi, 2);
    EXPECT_EQ(Vecteur(Executions().ListerParPunition(deux)), (std::vector<uint32_t>{avant, tot, tard}));

    const struct {
        uint32_t Punition;
        uint32_t Execution;
        bool Plusieurs;
    } cas[] = {{seule, unique, false}, {deux, 0, true}, {aucune, 0, false}};
    for (const auto& k : cas) {
        bool plusieurs = !k.Plusieurs;
        EXPECT_EQ(Executions().GetProgrammationUnique(k.Punition, plusieurs), k.Execution) << k.Punition;
        EXPECT_EQ(plusieurs, k.Plusieurs) << k.Punition;
    }
}

TEST_F(ExecutionsPunitions, PlacesStockeesPlusUn) {
    const uint32_t p = Punition();
    const uint32_t premiere = Execution(p, Lundi, 1);
    const uint32_t sansPlace = Execution(p, Lundi, 0);
    const uint32_t dixieme = Execution(p, Lundi, 10);
    EXPECT_EQ(Executions().GetPlaceExecution(premiere), 0);
    EXPECT_EQ(Executions().GetPlaceExecution(sansPlace), -1);
    EXPECT_EQ(Executions().GetPlaceExecution(dixieme), 9);
    EXPECT_EQ(Executions().GetPlaceExecution(99), -1);
}

TEST_F(ExecutionsPunitions, ReportsEtSurveillants) {
    const uint32_t lieu = Brut<TypeLieuDossier>("LieuDossier");
    const uint32_t surveillant = Brut<TypePersonnel>("Personnel");
    const uint32_t prof = Brut<TypeProfesseur>("Professeur");
    const uint32_t report = Report(Mardi, lieu, surveillant, prof);
    const uint32_t autreReport = Report(Mardi + 7);
    EXPECT_EQ(Reports().GetDateReport(report), Mardi);
    EXPECT_EQ(Reports().GetDateReport(99), 0);
    EXPECT_EQ(Vecteur(Reports().GetNumerosParLieuDossier(lieu)), std::vector<uint32_t>{report});
    EXPECT_EQ(Vecteur(Reports().GetNumerosParPersonnelSurveillant(surveillant)), std::vector<uint32_t>{report});
    EXPECT_EQ(Vecteur(Reports().GetNumerosParProfesseurSurveillant(prof)), std::vector<uint32_t>{report});
    EXPECT_THROW(Report(Lundi, lieu + 10), EExceptionReferencementInvalide);

    const uint32_t p = Punition();
    const uint32_t reportee = Execution(p, Lundi, 1, report);
    const uint32_t aussi = Execution(p, Lundi, 2, report);
    const uint32_t faite = Execution(p, Lundi, 3);
    EXPECT_TRUE(Executions().EstReportee(reportee));
    EXPECT_FALSE(Executions().EstReportee(faite));
    EXPECT_FALSE(Executions().EstReportee(99));
    EXPECT_EQ(Executions().GetNumeroParReportPunition(report), reportee);
    EXPECT_EQ(Executions().GetNumeroParReportPunition(autreReport), 0u);
    EXPECT_EQ(Vecteur(Executions().GetNumerosParReportPunition(report)), (std::vector<uint32_t>{reportee, aussi}));

    // A postponement still named, and a location still used, cannot go; an
    // execution needs its punishment.
    EXPECT_THROW(Reports().Supprimer(report), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(FBase.Table("LieuDossier")->Supprimer(lieu), EExceptionReferencementArticleSurSuppression);
    Reports().Supprimer(autreReport);
    EXPECT_THROW(Execution(0, Lundi, 1), EExceptionReferencementInvalide);
    EXPECT_THROW(Execution(p, Lundi, 1, autreReport), EExceptionReferencementInvalide);
}

TEST_F(ExecutionsPunitions, NouvelleExecutionVide) {
    TypeProgrammationPunition e;
    e.NumeroLieuDossier = 4;
    e.Etat = TE_Oui;
    e.Commentaire = QStringLiteral("x");
    e.PlaceExecution = 3;
    Executions().InitialiserArticle(e);
    EXPECT_EQ(e.NumeroLieuDossier, 0u);
    EXPECT_EQ(e.Etat, TE_Inconnu);
    EXPECT_TRUE(e.Commentaire.isEmpty());
    EXPECT_EQ(e.PlaceExecution, 0u);
}

TEST_F(ExecutionsPunitions, SanctionsPrecedentes) {
    const uint32_t s1 = Sanction(), s2 = Sanction(), s3 = Sanction();
    const uint32_t r31 = Precedente(s3, s1);
    const uint32_t r32 = Precedente(s3, s2);
    const uint32_t r21 = Precedente(s2, s1);
    EXPECT_THROW(Precedente(s3, s1), EExceptionCreationImpossible);
    EXPECT_THROW(Precedente(s3, 0), EExceptionReferencementInvalide);
    EXPECT_EQ(Vecteur(Precedentes().GetSanctionsPrecedentes(s3)), (std::vector<uint32_t>{s1, s2}));
    EXPECT_EQ(Vecteur(Precedentes().GetSanctionsSuivantes(s1)), (std::vector<uint32_t>{s3, s2}));
    EXPECT_EQ(Vecteur(Precedentes().GetSanctionsPrecedentes(s1)), std::vector<uint32_t>{});
    EXPECT_EQ(Vecteur(Precedentes().GetNumerosParSanction(s3)), (std::vector<uint32_t>{r31, r32}));
    EXPECT_EQ(Vecteur(Precedentes().GetNumerosParSanctionPrecedente(s1)), (std::vector<uint32_t>{r31, r21}));
    EXPECT_THROW(FBase.Table("Sanction")->Supprimer(s1), EExceptionReferencementArticleSurSuppression);
}

} // namespace
} // namespace vsm
