// The competence frame of classes and levels, whether an evaluation concerns
// a class, a group or a service, and the edit rights built on the profile's
// rights and on the class's principal teachers.

#include "model/queries/Requetes_Competence.h"
#include "model/tables/TableAmb_Competence.h"
#include "model/tables/TableAmb_ElementPilierDeCompetence.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_Palier.h"
#include "model/tables/TableAmb_PilierDeCompetence.h"
#include "model/tables/TableAmb_RelationClassePilierDeCompetence.h"
#include "model/tables/TableAmb_RelationElevePilierDeCompetence.h"
#include "model/tables/TableAmb_RelationPalierPilierDeCompetence.h"
#include "model/tables/TableAmb_RelationPersonnelRessource.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

std::vector<uint32_t> V(const TCardinalDynArray& A) { return std::vector<uint32_t>(A.begin(), A.end()); }

class RequetesCompetence : public ::testing::Test, protected essai::TBaseAmbEssai {
protected:
    RequetesCompetence() {
        P2 = Palier("P2", 2);
        P3 = Palier("P3", 3);
        P4 = Palier("P4", 4);
        Math = Pilier("MATH", OCPIL_MATH, 1);
        Lve = Pilier("LVE-A2", OCPIL_LVE_A2, 2);
        InfCom = Pilier("INFCOM", OCPIL_INFCOM, 3);
        Perso = Pilier("PERSO", OCPIL_Utilisateur, 4);
        P3Math = PalierPilier(P3, Math, 1);
        P3Lve = PalierPilier(P3, Lve, 2);
        P4InfCom = PalierPilier(P4, InfCom, 1);
        P4Lve = PalierPilier(P4, Lve, 2);
        College = Niveau("6e", OCN_Pre_6EME);
        Lycee = Niveau("2nde", OCN_Pre_2ND);
        Autre = Niveau("Libre", OCN_Utilisateur);
        Classe = FArticles.Classe(QStringLiteral("6A"), College);
        ClasseVide = FArticles.Classe(QStringLiteral("6B"), College);
        ClassePilier(Classe, Math, P3);
    }

    uint32_t Palier(const char* ACode, int32_t AOrdre) {
        TypePalier p;
        FBase.Xi<TXiPalier>().InitialiserArticle(p);
        p.Code = QString::fromUtf8(ACode);
        p.Libelle = p.Code;
        p.Ordre = AOrdre;
        return FBase.Xi<TXiPalier>().Creer(p);
    }
    uint32_t Pilier(const char* ACode, TypeOrigineCreationPilier AOrigine, int32_t AOrdre) {
        TypePilierDeCompetence p;
        FBase.Xi<TXiPilierDeCompetence>().InitialiserArticle(p);
        p.Code = QString::fromUtf8(ACode);
        p.Libelle = p.Code;
        p.OrigineCreation = AOrigine;
        p.Ordre = AOrdre;
        return FBase.Xi<TXiPilierDeCompetence>().Creer(p);
    }
    uint32_t PalierPilier(uint32_t APalier, uint32_t APilier, int32_t AOrdre) {
        TypeRelationPalierPilierDeCompetence r;
        FBase.Xi<TXiRelationPalierPilierDeCompetence>().InitialiserArticle(r);
        r.NumeroPalier = APalier;
        r.NumeroPilierDeCompetence = APilier;
        r.OrdreDansPalier = AOrdre;
        return FBase.Xi<TXiRelationPalierPilierDeCompetence>().Creer(r);
    }
    uint32_t Niveau(const char* ALibelle, TypeOrigineCreationNiveau AOrigine) {
        TypeNiveau n;
        FBase.Xi<TXiNiveau>().InitialiserArticle(n);
        n.Libelle = QString::fromUtf8(ALibelle);
        n.OrigineCreation = AOrigine;
        return FBase.Xi<TXiNiveau>().Creer(n);
    }
    uint32_t ClassePilier(uint32_t AClasse, uint32_t APilier, uint32_t APalier) {
        TypeRelationClassePilierDeCompetence r;
        FBase.Xi<TXiRelationClassePilierDeCompetence>().InitialiserArticle(r);
        r.NumeroClasse = AClasse;
        r.NumeroPilierDeCompetence = APilier;
        r.NumeroPalier = APalier;
        return FBase.Xi<TXiRelationClassePilierDeCompetence>().Creer(r);
    }
    // A competence of the pillar at the level, in an element of its own.
    uint32_t CompetenceDe(uint32_t APilier, uint32_t APalier) {
        TypeElementPilierDeCompetence e;
        FBase.Xi<TXiElementPilierDeCompetence>().InitialiserArticle(e);
        e.NumeroPilierDeCompetence = APilier;
        e.NumeroPalier = APalier;
        e.Ordre = 1;
        TypeCompetence c;
        FBase.Xi<TXiCompetence>().InitialiserArticle(c);
        c.NumeroElementPilierDeCompetence = FBase.Xi<TXiElementPilierDeCompetence>().Creer(e);
        c.Ordre = 1;
        c.IdCompetence = QStringLiteral("c-%1-%2").arg(APilier).arg(APalier);
        return FBase.Xi<TXiCompetence>().Creer(c);
    }
    // An evaluation by a staff member for a class or a group.
    uint32_t EvaluationDePersonnel(uint32_t APersonnel, TypeGenreRessource AGenre, uint32_t ARessource) {
        TypeEvaluation e;
        FBase.Xi<TXiEvaluation>().InitialiserArticle(e);
        e.GenreIndividu = tGI_Personnel;
        e.NumeroIndividu = APersonnel;
        e.GenreRessource = AGenre;
        e.NumeroRessource = ARessource;
        e.Libelle = QStringLiteral("Évaluation");
        FBase.Xi<TXiEvaluation>().RendreGUIDUnique(0, e);
        return FBase.Xi<TXiEvaluation>().Creer(e);
    }
    void ItemCompetence(uint32_t AEvaluation, uint32_t ACompetence) {
        TypeRelationEvaluationSousItem r;
        FBase.Xi<TXiRelationEvaluationSousItem>().InitialiserArticle(r);
        r.GenreEvaluation = tGE_Evaluation;
        r.NumeroEvaluation = AEvaluation;
        r.NumeroCompetence = ACompetence;
        FBase.Xi<TXiRelationEvaluationSousItem>().Creer(r);
    }
    void AttacherPersonnel(uint32_t APersonnel, uint32_t AClasse) {
        TypeRelationPersonnelRessource r;
        FBase.Xi<TXiRelationPersonnelRessource>().InitialiserArticle(r);
        r.NumeroPersonnel = APersonnel;
        r.GenreRessource = TypeGenreRessource::Classe;
        r.NumeroRessource = AClasse;
        FBase.Xi<TXiRelationPersonnelRessource>().Creer(r);
    }
    void RendrePrincipal(uint32_t AClasse, uint32_t AProfesseur) {
        TypeClasse c;
        FBase.Xi<TXiClasse>().LireArticle(AClasse, c);
        c.NumeroProfPrincipal = AProfesseur;
        FBase.Xi<TXiClasse>().Modifier(AClasse, c);
    }

    TRequetesCompetence& R() { return FBase.Requetes<TRequetesCompetence>(); }

    essai::TArticlesMinimaux FArticles{[this](const char* ANom) { return FBase.TableDeNom(ANom); }};
    uint32_t P2 = 0, P3 = 0, P4 = 0;
    uint32_t Math = 0, Lve = 0, InfCom = 0, Perso = 0;
    uint32_t P3Math = 0, P3Lve = 0, P4InfCom = 0, P4Lve = 0;
    uint32_t College = 0, Lycee = 0, Autre = 0;
    uint32_t Classe = 0, ClasseVide = 0;
};

TEST_F(RequetesCompetence, DefaultPillarsOfASchoolLevel) {
    struct Cas {
        const char* nom;
        uint32_t niveau;
        std::vector<uint32_t> attendu;
    };
    // No level coded "P5" in this base: a lycée level gets only the two "P4" relations.
    const Cas cas[] = {{"collège", College, {P3Math, P3Lve}},
                       {"lycée", Lycee, {P4InfCom, P4Lve}},
                       {"other level", Autre, {}},
                       {"no level", 0, {}}};
    for (const Cas& c : cas) {
        TCardinalDynArray r{99};
        R().GetRelationsPalierPilierDeNiveau(c.niveau, r);
        EXPECT_EQ(V(r), c.attendu) << c.nom;
    }
}

TEST_F(RequetesCompetence, LevelPillarRelationsOfAClass) {
    TCardinalDynArray r{99};
    R().GetRelationsPalierPilierDeClasse(0, r);
    EXPECT_TRUE(r.empty());
    R().GetRelationsPalierPilierDeClasse(ClasseVide, r);
    EXPECT_TRUE(r.empty());
    ClassePilier(Classe, Lve, P3);
    R().GetRelationsPalierPilierDeClasse(Classe, r);
    EXPECT_EQ(V(r), (std::vector<uint32_t>{P3Math, P3Lve}));
    // Nobody has used them yet: no assessment, no evaluation.
    R().GetRelationsPalierPilierUtiliseesDeClasse(Classe, r);
    EXPECT_TRUE(r.empty());
    EXPECT_FALSE(R().RelationPalierPilierUtiliseeDansClasse(0, Classe));
}

TEST_F(RequetesCompetence, StudentAssessmentCountsOnlyWhenFilledIn) {
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Martin"));
    EXPECT_FALSE(R().EleveAValidationSurPilierDePalier(P3, Math, eleve));
    TypeRelationElevePilierDeCompetence v;
    FBase.Xi<TXiRelationElevePilierDeCompetence>().InitialiserArticle(v);
    v.NumeroEleve = eleve;
    v.NumeroPilierDeCompetence = Math;
    v.NumeroPalier = P3;
    const uint32_t n = FBase.Xi<TXiRelationElevePilierDeCompetence>().Creer(v);
    EXPECT_FALSE(R().EleveAValidationSurPilierDePalier(P3, Math, eleve));
    v.Observation = QStringLiteral("Acquis en fin d'année");
    FBase.Xi<TXiRelationElevePilierDeCompetence>().Modifier(n, v);
    EXPECT_TRUE(R().EleveAValidationSurPilierDePalier(P3, Math, eleve));
    EXPECT_FALSE(R().EleveAValidationSurPilierDePalier(P4, Math, eleve));
    EXPECT_FALSE(R().EleveAValidationSurPilierDePalier(P3, Math, 0));
}

TEST_F(RequetesCompetence, MathPillarOfLevelP2) {
    EXPECT_TRUE(R().EstPilierMathDuPalierP2(P2, Math));
    EXPECT_FALSE(R().EstPilierMathDuPalierP2(P3, Math));
    EXPECT_FALSE(R().EstPilierMathDuPalierP2(P2, Lve));
    EXPECT_FALSE(R().EstPilierMathDuPalierP2(P2, 0));
}

TEST_F(RequetesCompetence, PillarsOfALevelKeptWhenAClassHoldsThem) {
    TCardinalDynArray r;
    R().GetPiliersDePalierAttribues(P3, r);
    EXPECT_EQ(V(r), (std::vector<uint32_t>{Math}));
    R().GetPiliersDePalierAttribues(P4, r);
    EXPECT_TRUE(r.empty());
}

TEST_F(RequetesCompetence, EvaluationConcernsAClassThroughItsPillars) {
    const uint32_t personnel = FArticles.Personnel(QStringLiteral("Durand"));
    const uint32_t evaluation = EvaluationDePersonnel(personnel, TypeGenreRessource::Classe, Classe);
    // Without items the evaluation has no pillar and concerns nothing.
    AttacherPersonnel(personnel, Classe);
    EXPECT_FALSE(R().EvaluationConcerneClasseOuGroupe(tGE_Evaluation, evaluation, TypeGenreRessource::Classe, Classe));
    EXPECT_FALSE(R().ClasseAEvaluationSurPilierDePalier(P3, Math, Classe));

    const uint32_t competence = CompetenceDe(Math, P3);
    ItemCompetence(evaluation, competence);
    EXPECT_TRUE(R().EvaluationConcerneClasseOuGroupe(tGE_Evaluation, evaluation, TypeGenreRessource::Classe, Classe));
    EXPECT_TRUE(R().ClasseAEvaluationSurPilierDePalier(P3, Math, Classe));
    EXPECT_TRUE(R().RelationPalierPilierUtiliseeDansClasse(P3Math, Classe));
    EXPECT_FALSE(R().ClasseAEvaluationSurPilierDePalier(P3, Lve, Classe));
    // A class that does not hold the pillar, or a staff member not attached to the class.
    EXPECT_FALSE(
        R().EvaluationConcerneClasseOuGroupe(tGE_Evaluation, evaluation, TypeGenreRessource::Classe, ClasseVide));
    AttacherPersonnel(personnel, ClasseVide);
    ClassePilier(ClasseVide, Math, P3);
    EXPECT_TRUE(
        R().EvaluationConcerneClasseOuGroupe(tGE_Evaluation, evaluation, TypeGenreRessource::Classe, ClasseVide));
    const uint32_t autre = FArticles.Personnel(QStringLiteral("Petit"));
    const uint32_t evaluationAutre = EvaluationDePersonnel(autre, TypeGenreRessource::Classe, Classe);
    ItemCompetence(evaluationAutre, competence);
    EXPECT_FALSE(
        R().EvaluationConcerneClasseOuGroupe(tGE_Evaluation, evaluationAutre, TypeGenreRessource::Classe, Classe));
}

TEST_F(RequetesCompetence, EvaluationAndResource) {
    const uint32_t personnel = FArticles.Personnel(QStringLiteral("Durand"));
    const uint32_t evaluation = EvaluationDePersonnel(personnel, TypeGenreRessource::Classe, Classe);
    struct Cas {
        const char* nom;
        uint32_t evaluation, service;
        TypeGenreRessource genre;
        uint32_t ressource;
        bool attendu;
    };
    const Cas cas[] = {{"its class", evaluation, 0, TypeGenreRessource::Classe, Classe, true},
                       {"another class", evaluation, 0, TypeGenreRessource::Classe, ClasseVide, false},
                       {"as a group", evaluation, 0, TypeGenreRessource::Groupe, Classe, false},
                       {"another service", evaluation, 12345, TypeGenreRessource::Classe, Classe, false},
                       {"no evaluation", 0, 0, TypeGenreRessource::Classe, Classe, false}};
    for (const Cas& c : cas)
        EXPECT_EQ(R().EvaluationConcerneRessource(c.evaluation, c.service, c.genre, c.ressource, true), c.attendu)
            << c.nom;
    EXPECT_TRUE(R().EstEvaluationDePersonnel(tGE_Evaluation, evaluation));
    EXPECT_FALSE(R().EstEvaluationDePersonnel(tGE_Evaluation, 0));
    TCardinalDynArray sansItem;
    const uint32_t liste[] = {evaluation};
    R().GetEvaluationsSansItem(tGE_Evaluation, liste, sansItem);
    EXPECT_EQ(V(sansItem), (std::vector<uint32_t>{evaluation}));
}

TEST_F(RequetesCompetence, EditRightsNeedEveryArgumentAndAPrincipalTeacher) {
    const uint32_t prof = FArticles.Professeur(QStringLiteral("Leroy"));
    const uint32_t autre = FArticles.Professeur(QStringLiteral("Moreau"));
    RendrePrincipal(Classe, prof);
    EXPECT_TRUE(R().ProfPeutValiderPalierDansClasse(prof, Classe));
    EXPECT_FALSE(R().ProfPeutValiderPalierDansClasse(autre, Classe));
    EXPECT_FALSE(R().ProfPeutValiderPalierDansClasse(prof, 0));
    EXPECT_FALSE(R().ProfPeutValiderPalierDansClasse(0, Classe));
    // The profile refuses entering evaluations, so no service helps.
    EXPECT_FALSE(R().ProfPeutSaisirEvaluationDuService(prof, Math, 1));
    EXPECT_FALSE(R().PersonnelPeutValiderPilier(0, Math));
}

TEST_F(RequetesCompetence, PresenceTestsWithoutTeacherOnlyTestExistence) {
    const uint32_t classes[] = {ClasseVide, Classe};
    EXPECT_TRUE(R().ClassesOntPilierSaisissable(classes, 0));
    EXPECT_FALSE(R().ClasseAPilierSaisissable(ClasseVide, 0));
    EXPECT_TRUE(R().PilierDeClasseSaisissable(Classe, 0, Math));
    EXPECT_FALSE(R().PilierDeClasseSaisissable(Classe, 0, Lve));
    EXPECT_FALSE(R().ClassesOntPilierInfCom(classes, 0));
    ClassePilier(ClasseVide, InfCom, P4);
    EXPECT_TRUE(R().ClassesOntPilierInfCom(classes, 0));
    // The profile refuses the computer-skills pillar to every teacher.
    const uint32_t prof = FArticles.Professeur(QStringLiteral("Leroy"));
    EXPECT_FALSE(R().ClassesOntPilierInfCom(classes, prof));
    EXPECT_FALSE(R().ElevesOntPilierInfCom(std::span<const uint32_t>(), 0));
}

} // namespace
} // namespace vsm
