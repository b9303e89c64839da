// The teacher service's creations, initial logins and take-back of a former
// teacher, on a school base with real transactions.

#include "core/meta/Resultat.h"
#include "model/tables/TableAmb_Authentifiant.h"
#include "model/tables/TableAmb_Civilite.h"
#include "model/tables/TableAmb_ContraintesProfesseur.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_EvaluationHistorique.h"
#include "model/tables/TableAmb_Historique.h"
#include "model/tables/TableAmb_ProfesseurHistorique.h"
#include "model/tables/TableAmb_RelationProfNiveau.h"
#include "services/grades/ImplServiceAmb_EvaluationHistorique.h"
#include "services/staff/ImplServiceAmb_Authentifiant.h"
#include "services/staff/ImplServiceAmb_Professeur.h"
#include "services/staff/ImplServiceAmb_ProfesseurHistorique.h"
#include "services/staff/ImplServiceAmb_RelationProfNiveau.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/services/grades/BaseServicesNotes.h"

#include <gtest/gtest.h>

#include <array>

namespace vsm {
namespace {

class ServiceProfesseur : public essai::TBaseServicesNotes, public ::testing::Test {
protected:
    ServiceProfesseur() {
        CreerService<TServiceAuthentifiant>(&FProxies, &FBase, nullptr);
        CreerService<TServiceRelationProfNiveau>(&FProxies, &FBase, nullptr);
        CreerService<TServiceProfesseurHistorique>(&FProxies, &FBase, nullptr);
        CreerService<TServiceEvaluationHistorique>(&FProxies, &FBase, nullptr);
        FService = CreerService<TServiceProfesseur>(&FProxies, &FBase, nullptr);
    }

    TXiProfesseur& Profs() { return FBase.Xi<TXiProfesseur>(); }
    TXiAuthentifiant& Logins() { return FBase.Xi<TXiAuthentifiant>(); }
    const TypeProfesseur& Prof(uint32_t ANumero) { return *Profs().Contenu(ANumero); }
    QString MotDePasse(uint32_t ALogin) { return Logins().Contenu(ALogin)->MotDePasse.GetEnClair(); }
    // How many articles the tables a creation writes hold.
    std::array<uint32_t, 3> Comptes() {
        return {Profs().NombreArticles(), Logins().NombreArticles(),
                FBase.Xi<TXiContraintesProfesseur>().NombreArticles()};
    }
    uint32_t Ancien(const char* ANom, const char* APrenom) {
        uint32_t h = 0;
        FProxies.Service<IServiceProfesseurHistorique>()->Creer(QString::fromUtf8(ANom), QString::fromUtf8(APrenom), 0,
                                                                h);
        return h;
    }
    uint32_t EvaluationHistorique(uint32_t AHistorique, uint8_t AGuid) {
        TypeEvaluationHistorique e;
        FBase.Xi<TXiEvaluationHistorique>().InitialiserArticle(e);
        e.IdentifiantGUID.D4[7] = AGuid;
        e.GenreIndividu = tGI_ProfesseurHistorique;
        e.NumeroIndividu = AHistorique;
        e.NumeroMatiere = FMatiere;
        e.NumeroNiveau = FNiveau;
        e.Libelle = QStringLiteral("Oral");
        return FBase.Xi<TXiEvaluationHistorique>().Creer(e);
    }
    uint32_t CreerComplet(uint32_t ACivilite, uint32_t ACoordonnees) {
        TypeTableauTentativeConnexionCompte tentatives = {};
        tentatives[3] = 7;
        uint32_t n = 0;
        FService->CreerAvecInfosCompletAvecAuthEtContraintesDef(
            QStringLiteral("Lambert"), QStringLiteral("Léa"), QStringLiteral("LAM"), QStringLiteral("infos"), 2,
            ACivilite, 0, QStringLiteral("IND9"), Prof(FProf).NumeroStatut, TypeDuree(), TypeDuree(), TypeDuree(),
            TypeDuree(), true, 3, 4, EncodeDate(1980, 5, 6), 0, QStringLiteral("CAPES"), QStringLiteral("comm"),
            QStringLiteral("2800575"), 0.0, 14.5, 0, Prof(FProf).NumeroMatierePref, Prof(FProf).NumeroAutorisation, ACoordonnees,
            QStringLiteral("Martin"), 0, 5, 0, 0, 0, 0, 0, Secondaire, 0.0, 0.0, 0.0, 12, QStringLiteral("NUMEN1"),
            QString(), true, QStringLiteral("CODE"), 0.0, tentatives, true, false, n);
        return n;
    }

    TServiceProfesseur* FService = nullptr;
};

TEST_F(ServiceProfesseur, CreationGivesConstraintsLoginsAndDefaultLevels) {
    TypeNiveau n;
    FBase.Xi<TXiNiveau>().InitialiserArticle(n);
    n.Libelle = QStringLiteral("6EME");
    n.OrigineCreation = OCN_Pre_6EME;
    const uint32_t sixieme = FBase.Xi<TXiNiveau>().Creer(n);

    uint32_t prof = 0;
    FService->Creer(QStringLiteral("Moreau"), QStringLiteral("Jean"), prof);
    const TypeProfesseur& p = Prof(prof);
    EXPECT_EQ(p.Nom, QStringLiteral("Moreau"));
    EXPECT_EQ(p.Prenom, QStringLiteral("Jean"));
    EXPECT_TRUE(FBase.Xi<TXiContraintesProfesseur>().ExisteArticle(p.NumeroContraintes));
    EXPECT_NE(p.NumeroContraintes, Prof(FProf).NumeroContraintes);

    struct Cas {
        uint32_t Login;
        TypeGenreAuthentifiant Genre;
        bool MotDePasse;
    };
    for (const Cas& c : {Cas{p.NumeroAuthentifiant, GAut_Amberon, true}, Cas{p.NumeroAuthentifiantENT, GAut_ENT, false},
                         Cas{p.NumeroAuthentifiantVesmarin, GAut_Vesmarin, false}}) {
        SCOPED_TRACE(int(c.Genre));
        const TypeAuthentifiant* a = Logins().Contenu(c.Login);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->GenreAuthentifiant, c.Genre);
        EXPECT_EQ(a->GenreConnexion, GConnex_PersonnelProfs);
        EXPECT_FALSE(a->Login.GetEnClair().isEmpty());
        EXPECT_EQ(!MotDePasse(c.Login).isEmpty(), c.MotDePasse);
    }
    EXPECT_EQ(p.NumeroAuthentifiantCAS, 0u);
    EXPECT_NE(FBase.Xi<TXiRelationProfNiveau>().GetNumeroParProfNiveau(prof, sixieme), 0u);
    EXPECT_EQ(FProprietaire.Ouvertes, 0);
}

TEST_F(ServiceProfesseur, AFailedCreationLeavesNothing) {
    // The names of an existing teacher: the store refuses the article after the
    // constraints and logins were made, and they go too.
    const auto avant = Comptes();
    const QString nom = Prof(FProf).Nom, prenom = Prof(FProf).Prenom;
    uint32_t n = 0;
    EXPECT_ANY_THROW(FService->Creer(nom, prenom, n));
    EXPECT_EQ(Comptes(), avant);
    EXPECT_EQ(FProprietaire.Ouvertes, 0);
}

TEST_F(ServiceProfesseur, ANewTeacherTakesBackAFormerTeachersEvaluations) {
    const uint32_t ancien = Ancien("Élodie-Rousseau", "Anaïs");
    const uint32_t evaluation = EvaluationHistorique(ancien, 1);
    const uint32_t homonyme = Ancien("Rousseau", "Paul");
    const uint32_t evaluationHomonyme = EvaluationHistorique(homonyme, 2);

    // The same names, case and accents aside.
    uint32_t prof = 0;
    FService->Creer(QStringLiteral("elodie-rousseau"), QStringLiteral("ANAIS"), prof);
    const TypeEvaluationHistorique* e = FBase.Xi<TXiEvaluationHistorique>().Contenu(evaluation);
    EXPECT_EQ(e->GenreIndividu, tGI_Professeur);
    EXPECT_EQ(e->NumeroIndividu, prof);
    EXPECT_FALSE(FBase.Xi<TXiProfesseurHistorique>().ExisteArticle(ancien));

    // Another first name takes nothing.
    FService->Creer(QStringLiteral("Rousseau"), QStringLiteral("Pierre"), prof);
    EXPECT_TRUE(FBase.Xi<TXiProfesseurHistorique>().ExisteArticle(homonyme));
    EXPECT_EQ(FBase.Xi<TXiEvaluationHistorique>().Contenu(evaluationHomonyme)->NumeroIndividu, homonyme);
    EXPECT_EQ(FProprietaire.Ouvertes, 0);
}

TEST_F(ServiceProfesseur, AFormerTeacherStillNamedByHistoryLinesStays) {
    // The history lines cannot move yet: the former teacher is kept rather
    // than the creation refused.
    const uint32_t ancien = Ancien("Garnier", "Luc");
    const uint32_t evaluation = EvaluationHistorique(ancien, 3);
    TypeHistorique h;
    FBase.Xi<TXiHistorique>().InitialiserArticle(h);
    h.Annee = 2024;
    h.GenreEleveHistorique = EH_Eleve;
    h.NumeroEleve = FEleves[0];
    h.GenreProfesseurHistorique = PH_ProfesseurHistorique;
    h.NumeroProfesseur = ancien;
    FBase.Xi<TXiHistorique>().Creer(h);

    uint32_t prof = 0;
    FService->Creer(QStringLiteral("Garnier"), QStringLiteral("Luc"), prof);
    EXPECT_TRUE(Profs().ExisteArticle(prof));
    EXPECT_EQ(FBase.Xi<TXiEvaluationHistorique>().Contenu(evaluation)->NumeroIndividu, prof);
    EXPECT_TRUE(FBase.Xi<TXiProfesseurHistorique>().ExisteArticle(ancien));
}

TEST_F(ServiceProfesseur, CompleteCreationCopiesEveryArgument) {
    TypeCivilite c;
    FBase.Xi<TXiCivilite>().InitialiserArticle(c);
    c.Nom = QStringLiteral("Mme");
    const uint32_t civilite = FBase.Xi<TXiCivilite>().Creer(c);
    const uint32_t coordonnees = FBase.Xi<TXiCoordonnees>().NombreArticles();

    const uint32_t prof = CreerComplet(civilite, 0);
    const TypeProfesseur& p = Prof(prof);
    EXPECT_EQ(p.Nom, QStringLiteral("Lambert"));
    EXPECT_EQ(p.AbreviationNom, QStringLiteral("LAM"));
    EXPECT_EQ(p.NombreDOccurences, 2);
    EXPECT_EQ(p.NumeroCivilite, civilite);
    EXPECT_EQ(p.NumeroIndividu, QStringLiteral("IND9"));
    EXPECT_TRUE(p.RemplacantPotentiel);
    EXPECT_EQ(p.DemiJourneesAbsence, 4u);
    EXPECT_EQ(p.NoteInspection, 14.5);
    EXPECT_EQ(p.NomJeuneFille, QStringLiteral("Martin"));
    EXPECT_EQ(p.EchelonGrade, 5u);
    EXPECT_EQ(p.Support, Secondaire);
    EXPECT_EQ(p.NumeroGeneration, 12u);
    EXPECT_EQ(p.CodeProfesseur, QStringLiteral("CODE"));
    EXPECT_EQ(p.TentativeConnexionCompteAvecEchec[3], 7);
    EXPECT_TRUE(p.DestinataireInfosGenerales);
    EXPECT_FALSE(p.DestinataireInfosParent);
    EXPECT_TRUE(FBase.Xi<TXiContraintesProfesseur>().ExisteArticle(p.NumeroContraintes));
    EXPECT_TRUE(Logins().ExisteArticle(p.NumeroAuthentifiant));
    // No contact details are made for it.
    EXPECT_EQ(p.NumeroCoordonnees, 0u);
    EXPECT_EQ(FBase.Xi<TXiCoordonnees>().NombreArticles(), coordonnees);

    // A reference to nothing: refused, and nothing remains.
    const auto avant = Comptes();
    EXPECT_THROW(CreerComplet(civilite + 40, 0), EExceptionReferencementInvalide);
    EXPECT_EQ(Comptes(), avant);
    EXPECT_EQ(FProprietaire.Ouvertes, 0);
}

TEST_F(ServiceProfesseur, AnInitialLoginOfEachKind) {
    struct Cas {
        TypeGenreAuthentifiant Genre;
        uint32_t TypeProfesseur::*Champ;
    };
    for (const Cas& c : {Cas{GAut_Amberon, &TypeProfesseur::NumeroAuthentifiant},
                         Cas{GAut_ENT, &TypeProfesseur::NumeroAuthentifiantENT},
                         Cas{GAut_Vesmarin, &TypeProfesseur::NumeroAuthentifiantVesmarin},
                         Cas{GAut_IManuel, &TypeProfesseur::NumeroAuthentifiantIManuel},
                         Cas{GAut_ImportENT, &TypeProfesseur::NumeroAuthentifiantImportENT}}) {
        SCOPED_TRACE(int(c.Genre));
        const uint32_t avant = Prof(FProf).*c.Champ;
        FService->AffecterAuthentifiantInitialDeGenre(FProf, c.Genre);
        const uint32_t apres = Prof(FProf).*c.Champ;
        EXPECT_NE(apres, avant);
        ASSERT_TRUE(Logins().ExisteArticle(apres));
        EXPECT_EQ(Logins().Contenu(apres)->GenreAuthentifiant, c.Genre);
    }

    // The single sign-on kind leaves the teacher without one and makes nothing.
    const uint32_t logins = Logins().NombreArticles();
    FService->AffecterAuthentifiantInitialDeGenre(FProf, GAut_CAS);
    EXPECT_EQ(Prof(FProf).NumeroAuthentifiantCAS, 0u);
    EXPECT_EQ(Logins().NombreArticles(), logins);

    EXPECT_THROW(FService->AffecterAuthentifiantInitialDeGenre(FProf + 100, GAut_Amberon),
                 EExceptionArticleInexistant);
    EXPECT_EQ(FProprietaire.Ouvertes, 0);
}

TEST_F(ServiceProfesseur, TheSubstituteFlagOverAnArray) {
    IPtr<IResultat> r = FService->ModifierRemplacantPotentielTableau({FProf, FProf + 100}, true, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_TRUE(Prof(FProf).RemplacantPotentiel);
    // The built-in teachers are not changed.
    Profs().SetNumeroProfesseurParDefaut(FProf);
    EXPECT_ANY_THROW(FService->ModifierRemplacantPotentiel(FProf, false));
    EXPECT_TRUE(Prof(FProf).RemplacantPotentiel);
}

} // namespace
} // namespace vsm
