// Progressions: the lists by level and subject (non-public first), ranked
// folders and the ranks left out, the folder tree (one parent per folder, rank
// and number orders, ancestors, a cycle that must not hang the walk), folder
// elements of both kinds in one ranking, and the teachers and owners of a
// progression, the placeholders forbidden.

#include "model/tables/TableAmb_ContenuDeCours.h"
#include "model/tables/TableAmb_DossierProgression.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_Progression.h"
#include "model/tables/TableAmb_RelationDossierProgression.h"
#include "model/tables/TableAmb_RelationDossierProgressionElement.h"
#include "model/tables/TableAmb_RelationProgressionProfesseur.h"
#include "model/tables/TableAmb_TravailAFaire.h"
#include "model/tables/decl/TablesAmb.h"

#include "model/settings/ParametresGrille.h"
#include "model/settings/ParametresPrevisionnel.h"
#include "model/settings/ParametresRessources.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;

void DeclarerGenres(essai::TBaseDeclaree& ABase, TAssocParGenreValeurEtTable& AAssoc) {
    AAssoc.Declarer(&TypeInfoTypeGenreElementCDT, {ABase.Table("ContenuDeCours"), ABase.Table("TravailAFaire")});
}

class Progressions : public ::testing::Test {
protected:
    Progressions()
        : FBase(TablesAmb(),
                {{"TParametresRessources", &FRessources},
                 {"TParametresGrille", &FGrille},
                 {"TParametresPrevisionnel", &FPrevisionnel},
                 {"TParametresContact", nullptr}},
                DeclarerGenres) {
        FMaths = Matiere(QStringLiteral("Maths"));
        FFrancais = Matiere(QStringLiteral("Français"));
        F6e = Niveau(QStringLiteral("6EME"));
        F5e = Niveau(QStringLiteral("5EME"));
        FProgression = Progression(QStringLiteral("Fractions"), F6e, FMaths);
    }

    TXiProgression& P() { return FBase.Xi<TXiProgression>("Progression"); }
    TXiDossierProgression& Dossiers() { return FBase.Xi<TXiDossierProgression>("DossierProgression"); }
    TXiRelationDossierProgression& Arbre() {
        return FBase.Xi<TXiRelationDossierProgression>("RelationDossierProgression");
    }
    TXiRelationDossierProgressionElement& Elements() {
        return FBase.Xi<TXiRelationDossierProgressionElement>("RelationDossierProgressionElement");
    }
    TXiRelationProgressionProfesseur& Profs() {
        return FBase.Xi<TXiRelationProgressionProfesseur>("RelationProgressionProfesseur");
    }

    uint32_t Matiere(const QString& ALibelle) {
        auto& t = FBase.Xi<TXiMatiere>("Matiere");
        TypeMatiere m;
        t.InitialiserArticle(m);
        m.Libelle = ALibelle;
        return t.Creer(m);
    }
    uint32_t Niveau(const QString& ALibelle) {
        auto& t = FBase.Xi<TXiNiveau>("Niveau");
        TypeNiveau n;
        t.InitialiserArticle(n);
        n.Libelle = ALibelle;
        return t.Creer(n);
    }
    uint32_t Progression(const QString& ATitre, uint32_t ANiveau, uint32_t AMatiere, bool APublic = false) {
        TypeProgression p;
        P().InitialiserArticle(p);
        p.Titre = ATitre;
        p.NumeroNiveau = ANiveau;
        p.NumeroMatiere = AMatiere;
        p.EstPublic = APublic;
        return P().Creer(p);
    }
    uint32_t Dossier(int32_t AOrdre, uint32_t AProgression = 0) {
        TypeDossierProgression d;
        d.NumeroProgression = AProgression ? AProgression : FProgression;
        d.Ordre = AOrdre;
        return Dossiers().Creer(d);
    }
    uint32_t Lien(uint32_t APere, uint32_t AFils, int32_t AOrdre) {
        TypeRelationDossierProgression r;
        r.NumeroPere = APere;
        r.NumeroFils = AFils;
        r.Ordre = AOrdre;
        return Arbre().Creer(r);
    }
    uint32_t Element(uint32_t ADossier, TypeGenreElementCDT AGenre, uint32_t AElement, int32_t AOrdre) {
        TypeRelationDossierProgressionElement e;
        e.NumeroDossierProgression = ADossier;
        e.GenreElementCDT = AGenre;
        e.NumeroElementCDT = AElement;
        e.Ordre = AOrdre;
        return Elements().Creer(e);
    }
    // The teacher's own rules (logins, profile, status) are not the subject
    // here: raw add, with an ident clear of those the table draws.
    uint32_t Professeur(const QString& ANom) {
        TypeProfesseur p;
        p.Ident = 1000 + ++FProfesseurs;
        p.Nom = ANom;
        return FBase.Xi<TXiProfesseur>("Professeur").AjouterArticle(&p);
    }
    uint32_t Prof(uint32_t AProgression, uint32_t AProfesseur, bool AProprietaire) {
        TypeRelationProgressionProfesseur r;
        r.NumeroProgression = AProgression;
        r.NumeroProfesseur = AProfesseur;
        r.Proprietaire = AProprietaire;
        return Profs().Creer(r);
    }

    TParametresRessources FRessources;
    TParametresGrille FGrille;
    TParametresPrevisionnel FPrevisionnel;
    essai::TBaseDeclaree FBase;
    uint32_t FProfesseurs = 0;
    uint32_t FMaths = 0, FFrancais = 0, F6e = 0, F5e = 0, FProgression = 0;
};

TEST_F(Progressions, ListesParNiveauEtMatiere) {
    const uint32_t publique = Progression(QStringLiteral("Aires"), F6e, FMaths, true);
    const uint32_t francais = Progression(QStringLiteral("Conte"), F6e, FFrancais);
    const uint32_t cinquieme = Progression(QStringLiteral("Aires"), F5e, FMaths);

    TCardinalDynArray n;
    P().GetNumerosDeMatiere(FMaths, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{FProgression, cinquieme, publique}));
    P().GetNumerosDuNiveau(F6e, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{FProgression, publique, francais}));
    P().GetNumerosDuNiveauEtMatiere(F6e, FFrancais, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{francais}));
    EXPECT_TRUE(P().EstPublique(publique));
    EXPECT_FALSE(P().EstPublique(FProgression));
    EXPECT_FALSE(P().EstPublique(999));

    // Level and subject required; not the placeholder subject.
    EXPECT_THROW(Progression(QStringLiteral("X"), 0, FMaths), EExceptionReferencementInvalide);
    EXPECT_THROW(Progression(QStringLiteral("X"), F6e, 0), EExceptionReferencementInvalide);
    FBase.Xi<TXiMatiere>("Matiere").SetNumeroMatiereParDefaut(FFrancais);
    P().DeclarerValeursInterdites();
    EXPECT_THROW(Progression(QStringLiteral("X"), F6e, FFrancais), EExceptionReferencementInvalide);
    // A level still used stays.
    EXPECT_THROW(FBase.Xi<TXiNiveau>("Niveau").Supprimer(F5e), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Progressions, DossiersOrdonnes) {
    EXPECT_EQ(Dossiers().GetDernierOrdre(FProgression), 0);
    const uint32_t trois = Dossier(3), zero = Dossier(0), un = Dossier(1), negatif = Dossier(-2);
    const uint32_t unBis = Dossier(1);

    TCardinalDynArray n;
    Dossiers().GetNumerosDeProgression(FProgression, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{negatif, zero, un, unBis, trois}));
    Dossiers().GetNumerosOrdonnes(FProgression, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{un, unBis, trois}));
    Dossiers().GetNumerosOrdonnesAPartirDe(FProgression, 2, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{trois}));
    Dossiers().GetNumerosOrdonnesAPartirDe(FProgression, -5, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{un, unBis, trois}));
    EXPECT_EQ(Dossiers().GetDernierOrdre(FProgression), 3);
    EXPECT_EQ(Dossiers().GetNumeroProgression(trois), FProgression);
    EXPECT_THROW(Dossier(1, 999), EExceptionReferencementInvalide);
}

TEST_F(Progressions, ArbreDesDossiers) {
    const uint32_t racine = Dossier(1), a = Dossier(2), b = Dossier(3), petit = Dossier(4);
    const uint32_t lienB = Lien(racine, b, 1);
    const uint32_t lienA = Lien(racine, a, 2);
    Lien(b, petit, 1);

    TCardinalDynArray n;
    Arbre().GetFilsOrdonnes(racine, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{b, a}));
    Arbre().GetFils(racine, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{a, b}));
    Arbre().GetNumerosDuPereAPartirDe(racine, 2, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{lienA}));
    EXPECT_EQ(Arbre().GetDernierOrdre(racine), 2);
    EXPECT_EQ(Arbre().GetDernierOrdre(a), 0);
    EXPECT_EQ(Arbre().GetNumeroRelation(racine, b), lienB);
    EXPECT_EQ(Arbre().GetNumeroRelationDuFils(b), lienB);
    EXPECT_EQ(Arbre().GetPere(b), racine);
    EXPECT_EQ(Arbre().GetPere(racine), 0u);
    EXPECT_TRUE(Arbre().EstRacine(racine));
    EXPECT_FALSE(Arbre().EstRacine(petit));

    struct Cas {
        uint32_t dossier, ancetre;
        bool attendu;
    };
    const Cas cas[] = {{petit, racine, true},  {petit, b, true},   {petit, a, false}, {racine, racine, false},
                       {racine, petit, false}, {0, racine, false}, {petit, 0, false}};
    for (const Cas& c : cas)
        EXPECT_EQ(Arbre().EstDescendant(c.dossier, c.ancetre), c.attendu) << c.dossier << " " << c.ancetre;

    // A second parent, or the same link twice, is refused.
    EXPECT_THROW(Lien(a, b, 1), EExceptionCreationImpossible);
    EXPECT_THROW(Lien(racine, 999, 1), EExceptionReferencementInvalide);
}

TEST_F(Progressions, UnCycleNeBloquePasLaRecherche) {
    // The tables accept a folder below its own descendant; the walk still ends.
    const uint32_t a = Dossier(1), b = Dossier(2), c = Dossier(3), seul = Dossier(4);
    Lien(a, b, 1);
    Lien(b, c, 1);
    Lien(c, a, 1);
    EXPECT_FALSE(Arbre().EstDescendant(a, seul));
    EXPECT_TRUE(Arbre().EstDescendant(a, b));
}

TEST_F(Progressions, ElementsDUnDossier) {
    const uint32_t dossier = Dossier(1), autre = Dossier(2);
    TypeContenuDeCours contenu;
    contenu.Titre = QStringLiteral("Définition");
    const uint32_t c1 = FBase.Xi<TXiContenuDeCours>("ContenuDeCours").Creer(contenu);
    TypeTravailAFaire travail;
    const uint32_t t1 = FBase.Xi<TXiTravailAFaire>("TravailAFaire").Creer(travail);

    EXPECT_EQ(Elements().GetDernierOrdre(dossier), 0);
    const uint32_t rT1 = Element(dossier, tGECDT_TravailAFaire, t1, 1);
    const uint32_t rC1 = Element(dossier, tGECDT_ContenuDeCours, c1, 2);
    const uint32_t ailleurs = Element(autre, tGECDT_ContenuDeCours, c1, 1);

    TCardinalDynArray n;
    Elements().GetNumerosDuDossier(dossier, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{rT1, rC1}));
    Elements().GetContenusDuDossier(dossier, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{c1}));
    Elements().GetTravauxDuDossier(dossier, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{t1}));
    Elements().GetNumerosDuDossierAPartirDe(dossier, 2, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{rC1}));
    EXPECT_EQ(Elements().GetDernierOrdre(dossier), 2);

    Elements().GetNumerosDeElement(c1, tGECDT_ContenuDeCours, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{rC1, ailleurs}));
    EXPECT_EQ(Elements().ChercherParElement(c1, tGECDT_ContenuDeCours), rC1);
    EXPECT_EQ(Elements().GetNumeroDossierDeElement(c1, tGECDT_ContenuDeCours), dossier);
    EXPECT_EQ(Elements().GetNumeroDossierDeElement(t1, tGECDT_TravailAFaire), dossier);
    EXPECT_EQ(Elements().GetNumeroDossierDeElement(t1 + 1, tGECDT_TravailAFaire), 0u);

    EXPECT_TRUE(Elements().EstTravailAFaire(rT1));
    EXPECT_FALSE(Elements().EstContenuDeCours(rT1));
    EXPECT_FALSE(Elements().EstContenuDeCours(999));
    EXPECT_EQ(Elements().GetGenreElement(999), tGECDT_ContenuDeCours);

    EXPECT_THROW(Element(dossier, tGECDT_ContenuDeCours, c1, 9), EExceptionCreationImpossible);
    EXPECT_THROW(Element(dossier, tGECDT_TravailAFaire, 999, 3), EExceptionReferencementInvalide);
    EXPECT_THROW(Dossiers().Supprimer(dossier), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Progressions, ProfesseursEtProprietaires) {
    const uint32_t durand = Professeur(QStringLiteral("Durand"));
    const uint32_t martin = Professeur(QStringLiteral("Martin"));
    const uint32_t petit = Professeur(QStringLiteral("Petit"));
    const uint32_t algebre = Progression(QStringLiteral("Algèbre"), F6e, FMaths);
    const uint32_t conte = Progression(QStringLiteral("Conte"), F6e, FFrancais);

    const uint32_t rPetit = Prof(FProgression, petit, true);
    const uint32_t rMartin = Prof(FProgression, martin, false);
    const uint32_t rDurand = Prof(FProgression, durand, true);
    Prof(conte, durand, false);
    Prof(algebre, durand, true);

    TypeEnsembleCardinal e;
    Profs().GetProprietaires(FProgression, e);
    EXPECT_TRUE(e.IsEqual({durand, petit}));
    Profs().GetProfesseursDeProgressionParProprietaire(FProgression, false, e);
    EXPECT_TRUE(e.IsEqual({martin}));

    TCardinalDynArray n;
    Profs().GetNumerosDeProgression(FProgression, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{rMartin, rPetit, rDurand}));
    Profs().GetProfesseursDeProgression(FProgression, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{durand, martin, petit}));
    Profs().GetProgressionsDuProfesseur(durand, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{FProgression, conte, algebre}));
    Profs().GetProgressionsDuProfesseurTriees(durand, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{algebre, conte, FProgression}));
    Profs().GetProgressionsDuProfesseurPourNiveauEtMatiere(durand, F6e, FMaths, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{algebre, FProgression}));

    EXPECT_TRUE(Profs().EstProgressionDuProfesseur(conte, durand));
    EXPECT_FALSE(Profs().EstProgressionDuProfesseur(conte, martin));
    EXPECT_FALSE(Profs().EstProgressionDuProfesseur(0, durand));
    EXPECT_EQ(Profs().GetNumeroRelation(FProgression, martin), rMartin);

    EXPECT_THROW(Prof(FProgression, martin, true), EExceptionCreationImpossible);
    EXPECT_THROW(Prof(FProgression, 0, true), EExceptionReferencementInvalide);
    // Not the default teacher.
    FBase.Xi<TXiProfesseur>("Professeur").SetNumeroProfesseurParDefaut(martin);
    Profs().DeclarerValeursInterdites();
    EXPECT_THROW(Prof(conte, martin, false), EExceptionReferencementInvalide);
    EXPECT_THROW(P().Supprimer(conte), EExceptionReferencementArticleSurSuppression);
}

} // namespace
} // namespace vsm
