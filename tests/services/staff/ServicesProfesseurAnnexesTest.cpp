// The ministry teacher records and the historical teachers on a school base
// with real transactions.

#include "core/meta/Resultat.h"
#include "model/tables/TableAmb_Contrat.h"
#include "model/tables/TableAmb_DivisionGEP.h"
#include "model/tables/TableAmb_EtablissementBase.h"
#include "model/tables/TableAmb_EvaluationHistorique.h"
#include "model/tables/TableAmb_Historique.h"
#include "model/tables/TableAmb_ProfesseurGEP.h"
#include "model/tables/TableAmb_ProfesseurHistorique.h"
#include "model/tables/decl/StructuresMinistere.h"
#include "services/grades/ImplServiceAmb_EvaluationHistorique.h"
#include "services/grades/ImplServiceAmb_RelationEvaluationSousItem.h"
#include "services/staff/ImplServiceAmb_ProfesseurGEP.h"
#include "services/staff/ImplServiceAmb_ProfesseurHistorique.h"
#include "services/staff/ImplServiceAmb_RelationProfesseurProfesseurGEP.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/services/grades/BaseServicesNotes.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

class ServiceProfesseurGEP : public essai::TBaseServicesNotes, public ::testing::Test {
protected:
    ServiceProfesseurGEP() {
        FService = CreerService<TServiceProfesseurGEP>(&FProxies, &FBase, nullptr);
        FLiens = CreerService<TServiceRelationProfesseurProfesseurGEP>(&FProxies, &FBase, nullptr);
        FFiche = Fiche("Martin", "IND1");
    }
    TXiProfesseurGEP& Fiches() { return FBase.Xi<TXiProfesseurGEP>(); }
    TXiRelationProfesseurProfesseurGEP& Liens() { return FBase.Xi<TXiRelationProfesseurProfesseurGEP>(); }
    uint32_t Fiche(const char* ANom, const char* AIndividu) {
        TypeProfesseurGEP p;
        Fiches().InitialiserArticle(p);
        p.Nom = QString::fromUtf8(ANom);
        p.NumeroIndividu = QString::fromUtf8(AIndividu);
        uint32_t n = 0;
        FService->CreerSurModele(p, n);
        return n;
    }
    uint32_t Lien(uint32_t AFiche) {
        uint32_t n = 0;
        FLiens->Creer(FProf, AFiche, QStringLiteral("IND1"), n);
        return n;
    }
    // A ministry division headed by AFiche.
    uint32_t Division(uint32_t AFiche) {
        auto& contrats = FBase.Xi<TXiContrat>();
        TypeContrat c;
        contrats.InitialiserArticle(c);
        c.Code = QStringLiteral("10");
        TypeDivisionGEP d;
        FBase.Xi<TXiDivisionGEP>().InitialiserArticle(d);
        d.Nom = QStringLiteral("3A");
        d.NumeroContrat = contrats.Creer(c);
        d.NumeroEtablissementBase = FBase.Xi<TXiEtablissementBase>().GetNumeroEtablissementPrincipal();
        d.NumeroProfPrincipal = AFiche;
        return FBase.Xi<TXiDivisionGEP>().Creer(d);
    }

    TServiceProfesseurGEP* FService = nullptr;
    TServiceRelationProfesseurProfesseurGEP* FLiens = nullptr;
    uint32_t FFiche = 0;
};

TEST_F(ServiceProfesseurGEP, FieldChangesAndTheirChecks) {
    TypeDisciplineGEP d;
    d.Nom = QStringLiteral("L1300");
    const uint32_t discipline = FBase.Xi<TXiDisciplineGEP>().Creer(d);
    FService->ModifierNom(FFiche, QStringLiteral("Durand"));
    FService->ModifierPrenom(FFiche, QStringLiteral("Anne"));
    FService->ModifierTraite(FFiche, true);
    FService->ModifierDisciplineSconet(FFiche, discipline);
    EXPECT_EQ(Fiches().Contenu(FFiche)->Nom, QStringLiteral("Durand"));
    EXPECT_EQ(Fiches().Contenu(FFiche)->Prenom, QStringLiteral("Anne"));
    EXPECT_TRUE(Fiches().Contenu(FFiche)->Traite);
    EXPECT_EQ(Fiches().Contenu(FFiche)->NumeroDiscipline, discipline);

    // 0 clears the discipline; the school base may not be cleared.
    FService->ModifierDisciplineSconet(FFiche, 0);
    EXPECT_EQ(Fiches().Contenu(FFiche)->NumeroDiscipline, 0u);
    EXPECT_THROW(FService->ModifierDisciplineSconet(FFiche, discipline + 50), EExceptionArticleInexistant);
    const uint32_t etablissement = Fiches().Contenu(FFiche)->NumeroEtablissementBase;
    EXPECT_THROW(FService->ModifierEtablissementBase(FFiche, 0), EExceptionArticleInexistant);
    EXPECT_EQ(Fiches().Contenu(FFiche)->NumeroEtablissementBase, etablissement);
    EXPECT_THROW(FService->ModifierNom(FFiche + 50, QStringLiteral("X")), EExceptionArticleInexistant);
}

TEST_F(ServiceProfesseurGEP, TheHandledFlagOverAnArrayGoesOnPastAMissingRecord) {
    const uint32_t autre = Fiche("Petit", "IND2");
    IPtr<IResultat> r = FService->ModifierTraiteTableau({FFiche, autre + 50, autre}, true, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_TRUE(Fiches().Contenu(FFiche)->Traite);
    EXPECT_TRUE(Fiches().Contenu(autre)->Traite);
}

TEST_F(ServiceProfesseurGEP, DeletionDeletesOrDetachesTheLinksOfTheBasesTeachers) {
    for (const bool supprimerLiens : {false, true}) {
        SCOPED_TRACE(supprimerLiens);
        const uint32_t fiche = Fiche("Roux", supprimerLiens ? "IND3" : "IND4");
        const uint32_t lien = Lien(fiche);
        FService->Supprimer(fiche, supprimerLiens);
        EXPECT_FALSE(Fiches().ExisteArticle(fiche));
        EXPECT_EQ(Liens().ExisteArticle(lien), !supprimerLiens);
        if (!supprimerLiens) {
            EXPECT_EQ(Liens().Contenu(lien)->NumeroProfesseurGEP, 0u);
            EXPECT_EQ(Liens().Contenu(lien)->NumeroIndividuGEP, QStringLiteral("IND1"));
        }
    }
    EXPECT_EQ(FProprietaire.Ouvertes, 0);
    EXPECT_THROW(FService->Supprimer(0, true), EExceptionArticleInexistant);
}

TEST_F(ServiceProfesseurGEP, ARefusedDeletionChangesNothing) {
    // A division still headed by the record makes the store refuse the deletion:
    // the link detached before it is restored.
    const uint32_t lien = Lien(FFiche);
    const uint32_t division = Division(FFiche);
    EXPECT_ANY_THROW(FService->Supprimer(FFiche, false));
    EXPECT_TRUE(Fiches().ExisteArticle(FFiche));
    EXPECT_EQ(Liens().Contenu(lien)->NumeroProfesseurGEP, FFiche);
    EXPECT_EQ(FBase.Xi<TXiDivisionGEP>().Contenu(division)->NumeroProfPrincipal, FFiche);
    EXPECT_EQ(FProprietaire.Ouvertes, 0);

    IPtr<IResultat> r = FService->SupprimerTableau({FFiche}, true, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_TRUE(Liens().ExisteArticle(lien));
}

class ServiceProfesseurHistorique : public essai::TBaseServicesNotes, public ::testing::Test {
protected:
    ServiceProfesseurHistorique() {
        FService = CreerService<TServiceProfesseurHistorique>(&FProxies, &FBase, nullptr);
        CreerService<TServiceEvaluationHistorique>(&FProxies, &FBase, nullptr);
        CreerService<TServiceRelationEvaluationSousItem>(&FProxies, &FBase, nullptr);
        FService->Creer(QStringLiteral("Ancien"), QStringLiteral("Paul"), 0, FHistorique);
    }
    TXiProfesseurHistorique& Historiques() { return FBase.Xi<TXiProfesseurHistorique>(); }
    uint32_t EvaluationHistorique(uint8_t AGuid) {
        TypeEvaluationHistorique e;
        FBase.Xi<TXiEvaluationHistorique>().InitialiserArticle(e);
        e.IdentifiantGUID.D4[7] = AGuid;
        e.GenreIndividu = tGI_ProfesseurHistorique;
        e.NumeroIndividu = FHistorique;
        e.NumeroMatiere = FMatiere;
        e.NumeroNiveau = FNiveau;
        e.Libelle = QStringLiteral("Oral");
        return FBase.Xi<TXiEvaluationHistorique>().Creer(e);
    }

    TServiceProfesseurHistorique* FService = nullptr;
    uint32_t FHistorique = 0;
};

TEST_F(ServiceProfesseurHistorique, CreationKeepsTheNamesAndTheCivility) {
    const TypeProfesseurHistorique* h = Historiques().Contenu(FHistorique);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->Nom, QStringLiteral("Ancien"));
    EXPECT_EQ(h->Prenom, QStringLiteral("Paul"));
    EXPECT_EQ(h->NumeroCivilite, 0u);
    EXPECT_EQ(Historiques().ChercherProfesseurHistoriqueParNom(QStringLiteral("ANCIEN"), QStringLiteral("paul"), true),
              FHistorique);
}

TEST_F(ServiceProfesseurHistorique, DeletionTakesItsEvaluationHistoryAlong) {
    const uint32_t a = EvaluationHistorique(1), b = EvaluationHistorique(2);
    FService->Supprimer(FHistorique);
    EXPECT_FALSE(Historiques().ExisteArticle(FHistorique));
    EXPECT_FALSE(FBase.Xi<TXiEvaluationHistorique>().ExisteArticle(a));
    EXPECT_FALSE(FBase.Xi<TXiEvaluationHistorique>().ExisteArticle(b));
    EXPECT_EQ(FProprietaire.Ouvertes, 0);
    EXPECT_THROW(FService->Supprimer(FHistorique), EExceptionArticleInexistant);
}

TEST_F(ServiceProfesseurHistorique, ARefusedDeletionKeepsEverything) {
    // A history line still names the teacher: the store refuses to delete it,
    // and the evaluation history deleted before is back.
    const uint32_t evaluation = EvaluationHistorique(3);
    TypeHistorique h;
    FBase.Xi<TXiHistorique>().InitialiserArticle(h);
    h.Annee = 2024;
    h.GenreEleveHistorique = EH_Eleve;
    h.NumeroEleve = FEleves[0];
    h.GenreProfesseurHistorique = PH_ProfesseurHistorique;
    h.NumeroProfesseur = FHistorique;
    FBase.Xi<TXiHistorique>().Creer(h);

    IPtr<IResultat> r = FService->SupprimerTableau({FHistorique}, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_TRUE(Historiques().ExisteArticle(FHistorique));
    EXPECT_TRUE(FBase.Xi<TXiEvaluationHistorique>().ExisteArticle(evaluation));
    EXPECT_EQ(FProprietaire.Ouvertes, 0);
}

} // namespace
} // namespace vsm
