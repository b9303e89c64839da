// Disciplinary poles (unique labels, the kept empty pole locked, poles found
// by origin) and the teacher relations: uniqueness, the orders of their
// lookups (main subjects first, order of preference with ties by level), and
// the default teacher and default subject they refuse.

#include "model/tables/TableAmb_Etablissement.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_PoleDisciplinaire.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_RelationProfMatiere.h"
#include "model/tables/TableAmb_RelationProfNiveau.h"
#include "model/tables/TableAmb_RelationProfPoleDisciplinaire.h"
#include "model/tables/TableAmb_RelationProfesseurEtablissementVS.h"
#include "model/tables/decl/TablesAmb.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/ArticlesDistincts.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;

class RelationsProfesseurs : public ::testing::Test {
protected:
    RelationsProfesseurs() : FBase(TablesAmb(), {{"TParametresContact", nullptr}}) {
        // The placeholders of the other tables, then the forbidden values, as a base opens.
        FProfParDefaut = Article<TypeProfesseur>("Professeur");
        FBase.Xi<TXiProfesseur>("Professeur").SetNumeroProfesseurParDefaut(FProfParDefaut);
        FMatiereParDefaut = Article<TypeMatiere>("Matiere");
        FBase.Xi<TXiMatiere>("Matiere").SetNumeroMatiereParDefaut(FMatiereParDefaut);
        for (const char* t : {"RelationProfPoleDisciplinaire", "RelationProfMatiere", "RelationProfNiveau",
                              "RelationProfesseurEtablissementVS"})
            FBase.Table(t)->DeclarerValeursInterdites();
        FDupont = Article<TypeProfesseur>("Professeur");
        FDurand = Article<TypeProfesseur>("Professeur");
    }

    TXiPoleDisciplinaire& Poles() { return FBase.Xi<TXiPoleDisciplinaire>("PoleDisciplinaire"); }
    TXiRelationProfPoleDisciplinaire& Membres() {
        return FBase.Xi<TXiRelationProfPoleDisciplinaire>("RelationProfPoleDisciplinaire");
    }
    TXiRelationProfMatiere& Matieres() { return FBase.Xi<TXiRelationProfMatiere>("RelationProfMatiere"); }
    TXiRelationProfNiveau& Niveaux() { return FBase.Xi<TXiRelationProfNiveau>("RelationProfNiveau"); }
    TXiRelationProfesseurEtablissementVS& Etablissements() {
        return FBase.Xi<TXiRelationProfesseurEtablissementVS>("RelationProfesseurEtablissementVS");
    }

    template <class T>
    uint32_t Article(const char* ATable) {
        return FArticles.Ajouter<T>(FBase.Table(ATable));
    }
    uint32_t Pole(const QString& ALibelle, TypeOrigineCreationPoleDisciplinaire AOrigine = OCPD_Utilisateur,
                  uint32_t ACoordinateur = 0) {
        TypePoleDisciplinaire p;
        Poles().InitialiserArticle(p);
        p.Libelle = ALibelle;
        p.OrigineCreation = AOrigine;
        p.NumeroCoordinateur = ACoordinateur;
        return Poles().Creer(p);
    }
    uint32_t Membre(uint32_t AProf, uint32_t APole) {
        TypeRelationProfPoleDisciplinaire r;
        r.NumeroProf = AProf;
        r.NumeroPole = APole;
        return Membres().Creer(r);
    }
    uint32_t Enseigne(uint32_t AProf, uint32_t AMatiere, bool APrincipale = false) {
        TypeRelationProfMatiere r;
        r.NumeroProf = AProf;
        r.NumeroMatiere = AMatiere;
        r.MatierePrincipale = APrincipale;
        return Matieres().Creer(r);
    }
    uint32_t Souhaite(uint32_t AProf, uint32_t ANiveau, int32_t AOrdre = OrdreParDefaut) {
        TypeRelationProfNiveau r;
        r.NumeroProf = AProf;
        r.NumeroNiveau = ANiveau;
        r.Ordre = AOrdre;
        return Niveaux().Creer(r);
    }
    uint32_t Rattache(uint32_t AProf, uint32_t AEtablissement) {
        TypeRelationProfesseurEtablissementVS r;
        r.NumeroProfesseur = AProf;
        r.NumeroEtablissement = AEtablissement;
        return Etablissements().Creer(r);
    }

    essai::TBaseDeclaree FBase;
    essai::TArticlesDistincts FArticles;
    uint32_t FProfParDefaut = 0, FMatiereParDefaut = 0, FDupont = 0, FDurand = 0;
};

// --- Poles

TEST_F(RelationsProfesseurs, PoleNeuf) {
    TypePoleDisciplinaire p;
    p.OrigineCreation = OCPD_Expl_Litteraire;
    p.Libelle = QStringLiteral("reste");
    p.NumeroCoordinateur = 4;
    Poles().InitialiserArticle(p);
    EXPECT_EQ(p.OrigineCreation, OCPD_Utilisateur);
    EXPECT_TRUE(p.Libelle.isEmpty());
    EXPECT_EQ(p.NumeroCoordinateur, 0u);
}

TEST_F(RelationsProfesseurs, PolesParLibelleEtOrigine) {
    const uint32_t vide = Pole(QString(), OCPD_Vide);
    Poles().SetNumeroPoleVide(vide);
    const uint32_t arts = Pole(QStringLiteral("Arts"), OCPD_Expl_Artistique);
    const uint32_t lettres = Pole(QStringLiteral("Lettres"), OCPD_Expl_Litteraire);
    const uint32_t sciences = Pole(QStringLiteral("Sciences"), OCPD_Expl_Scientifique);
    const uint32_t langues = Pole(QStringLiteral("Langues"));
    // Labels are unique whatever the origin; origins other than the user's once each.
    const struct {
        const char* Cas;
        QString Libelle;
        TypeOrigineCreationPoleDisciplinaire Origine;
    } refuses[] = {
        {"user label", QStringLiteral("Langues"), OCPD_Utilisateur},
        {"preset label by the user", QStringLiteral("Arts"), OCPD_Utilisateur},
        {"empty label", QString(), OCPD_Utilisateur},
        {"second empty pole", QStringLiteral("Autre vide"), OCPD_Vide},
        {"second preset pole", QStringLiteral("Sciences 2"), OCPD_Expl_Scientifique},
    };
    for (const auto& c : refuses)
        EXPECT_THROW(Pole(c.Libelle, c.Origine), EExceptionCreationImpossible) << c.Cas;
    EXPECT_NE(Pole(QStringLiteral("Histoire")), 0u);

    const struct {
        TypeOrigineCreationPoleDisciplinaire Origine;
        uint32_t Attendu;
    } origines[] = {{OCPD_Utilisateur, 0},
                    {OCPD_Vide, vide},
                    {OCPD_Expl_Artistique, arts},
                    {OCPD_Expl_Litteraire, lettres},
                    {OCPD_Expl_Scientifique, sciences}};
    for (const auto& c : origines)
        EXPECT_EQ(Poles().GetNumeroParOrigine(c.Origine), c.Attendu) << int(c.Origine);
    EXPECT_EQ(Poles().GetNumeroParLibelle(QStringLiteral("Langues")), langues);
    EXPECT_EQ(Poles().GetNumeroParLibelle(QStringLiteral("Musique")), 0u);
}

TEST_F(RelationsProfesseurs, SeulLePoleVideEstVerrouille) {
    const uint32_t vide = Pole(QString(), OCPD_Vide);
    const uint32_t arts = Pole(QStringLiteral("Arts"), OCPD_Expl_Artistique);
    const uint32_t langues = Pole(QStringLiteral("Langues"));
    // Recognised by its origin before its number is kept.
    EXPECT_FALSE(Poles().EstModifiable(vide));
    Poles().SetNumeroPoleVide(vide);
    EXPECT_EQ(Poles().NumeroPoleVide(), vide);
    EXPECT_FALSE(Poles().EstModifiable(vide));
    EXPECT_FALSE(Poles().EstSupprimable(vide));
    for (uint32_t n : {arts, langues}) {
        EXPECT_TRUE(Poles().EstModifiable(n)) << n;
        EXPECT_TRUE(Poles().EstSupprimable(n)) << n;
    }
    // A preset pole may be renamed and deleted.
    TypePoleDisciplinaire p;
    Poles().LireArticle(arts, p);
    p.Libelle = QStringLiteral("Arts plastiques");
    Poles().Modifier(arts, p);
    Poles().Supprimer(arts);
    EXPECT_EQ(Poles().GetNumeroParOrigine(OCPD_Expl_Artistique), 0u);

    Poles().Vider();
    EXPECT_EQ(Poles().NumeroPoleVide(), 0u);
}

TEST_F(RelationsProfesseurs, CoordinateursEtMembres) {
    const uint32_t arts = Pole(QStringLiteral("Arts"), OCPD_Utilisateur, FDupont);
    const uint32_t sciences = Pole(QStringLiteral("Sciences"), OCPD_Utilisateur, FProfParDefaut);
    const uint32_t lettres = Pole(QStringLiteral("Lettres"), OCPD_Utilisateur, FDupont);
    EXPECT_THROW(Pole(QStringLiteral("Fantôme"), OCPD_Utilisateur, FDurand + 1), EExceptionReferencementInvalide);
    TCardinalDynArray numeros;
    Poles().GetNumerosParNumeroCoordinateur(FDupont, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{arts, lettres}));
    Poles().GetNumerosParNumeroCoordinateur(FProfParDefaut, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{sciences}));

    const uint32_t durandLettres = Membre(FDurand, lettres);
    const uint32_t dupontLettres = Membre(FDupont, lettres);
    const uint32_t dupontArts = Membre(FDupont, arts);
    EXPECT_THROW(Membre(FDupont, lettres), EExceptionCreationImpossible);
    EXPECT_THROW(Membre(FDupont, 0), EExceptionReferencementInvalide);
    Membres().GetNumerosParNumeroPole(lettres, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{dupontLettres, durandLettres}));
    Membres().GetNumerosParNumeroProf(FDupont, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{dupontArts, dupontLettres}));
    EXPECT_THROW(Poles().Supprimer(arts), EExceptionReferencementArticleSurSuppression);
}

// --- Subjects, levels, establishments

TEST_F(RelationsProfesseurs, MatieresPrincipalesDAbord) {
    const uint32_t maths = Article<TypeMatiere>("Matiere"), physique = Article<TypeMatiere>("Matiere");
    const uint32_t chimie = Article<TypeMatiere>("Matiere");
    const uint32_t chimieP = Enseigne(FDupont, chimie, true);
    const uint32_t mathsS = Enseigne(FDupont, maths);
    const uint32_t physiqueP = Enseigne(FDupont, physique, true);
    const uint32_t durandMaths = Enseigne(FDurand, maths, true);
    EXPECT_THROW(Enseigne(FDupont, maths, true), EExceptionCreationImpossible);
    TCardinalDynArray numeros;
    Matieres().GetNumerosParNumeroProf(FDupont, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{physiqueP, chimieP, mathsS}));
    Matieres().GetNumerosParNumeroMatiere(maths, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{mathsS, durandMaths}));
    EXPECT_EQ(Matieres().GetNumeroParProfMatiere(FDupont, physique), physiqueP);
    EXPECT_EQ(Matieres().GetNumeroParProfMatiere(FDurand, physique), 0u);
}

TEST_F(RelationsProfesseurs, NiveauxParOrdreDePreference) {
    const uint32_t sixieme = Article<TypeNiveau>("Niveau"), cinquieme = Article<TypeNiveau>("Niveau");
    const uint32_t quatrieme = Article<TypeNiveau>("Niveau");
    const uint32_t d4 = Souhaite(FDupont, quatrieme, 1);
    const uint32_t d5 = Souhaite(FDupont, cinquieme);
    const uint32_t d6 = Souhaite(FDupont, sixieme);
    const uint32_t r6 = Souhaite(FDurand, sixieme, 1);
    EXPECT_THROW(Souhaite(FDupont, sixieme, 3), EExceptionCreationImpossible);
    EXPECT_THROW(Souhaite(FDupont, 0), EExceptionReferencementInvalide);
    TCardinalDynArray numeros;
    // Equal orders come by level number.
    Niveaux().GetNumerosParNumeroProf(FDupont, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{d4, d6, d5}));
    Niveaux().GetNumerosParNumeroNiveau(sixieme, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{r6, d6}));
    EXPECT_EQ(Niveaux().GetNumeroParProfNiveau(FDupont, cinquieme), d5);
    EXPECT_EQ(Niveaux().GetNumeroParProfNiveau(FDurand, cinquieme), 0u);
}

TEST_F(RelationsProfesseurs, Etablissements) {
    const uint32_t lycee = Article<TypeEtablissement>("Etablissement");
    const uint32_t college = Article<TypeEtablissement>("Etablissement");
    const uint32_t durandLycee = Rattache(FDurand, lycee);
    const uint32_t dupontCollege = Rattache(FDupont, college);
    const uint32_t dupontLycee = Rattache(FDupont, lycee);
    EXPECT_THROW(Rattache(FDupont, lycee), EExceptionCreationImpossible);
    TCardinalDynArray numeros;
    Etablissements().GetNumerosParNumeroEtablissement(lycee, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{dupontLycee, durandLycee}));
    Etablissements().GetNumerosParNumeroProfesseur(FDupont, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{dupontLycee, dupontCollege}));
    EXPECT_EQ(Etablissements().GetNumeroParProfesseurEtablissement(FDupont, college), dupontCollege);
    EXPECT_EQ(Etablissements().GetNumeroParProfesseurEtablissement(FDurand, college), 0u);
}

TEST_F(RelationsProfesseurs, ProfesseurEtMatiereParDefautRefuses) {
    const uint32_t pole = Pole(QStringLiteral("Arts"));
    const uint32_t maths = Article<TypeMatiere>("Matiere");
    const uint32_t niveau = Article<TypeNiveau>("Niveau");
    const uint32_t etablissement = Article<TypeEtablissement>("Etablissement");
    const struct {
        const char* Cas;
        std::function<uint32_t()> Creer;
    } refuses[] = {
        {"pole", [&] { return Membre(FProfParDefaut, pole); }},
        {"subject", [&] { return Enseigne(FProfParDefaut, maths); }},
        {"default subject", [&] { return Enseigne(FDupont, FMatiereParDefaut); }},
        {"level", [&] { return Souhaite(FProfParDefaut, niveau); }},
        {"establishment", [&] { return Rattache(FProfParDefaut, etablissement); }},
    };
    for (const auto& c : refuses)
        EXPECT_THROW(c.Creer(), EExceptionReferencementInvalide) << c.Cas;
    // A real teacher may change to the default one no more than be created with it.
    const uint32_t n = Souhaite(FDupont, niveau);
    TypeRelationProfNiveau r;
    Niveaux().LireArticle(n, r);
    r.NumeroProf = FProfParDefaut;
    EXPECT_THROW(Niveaux().Modifier(n, r), EExceptionReferencementInvalide);
}

} // namespace
} // namespace vsm
