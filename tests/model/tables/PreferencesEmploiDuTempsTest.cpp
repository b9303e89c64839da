// Timetable preferences and relaxations: the defaults of new records, one
// preference per resource (the kind is part of the key), named week sets,
// room-group priorities with the built-in room refused as a group, the
// relaxations with their built-in empty one, and routes between sites stored
// in one direction.

#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_PrefsOptim.h"
#include "model/tables/TableAmb_PrioriteRessourceGroupeDeSalles.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_RelationAssouplissementMatiereRessource.h"
#include "model/tables/TableAmb_Salle.h"
#include "model/tables/TableAmb_Site.h"
#include "model/tables/TableAmb_TrajetSite.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;
using G = TypeGenreRessource;
using D = TypeDiagnosticEDT;

class PreferencesEmploiDuTemps : public ::testing::Test, public essai::TBaseAmbEssai {
protected:
    PreferencesEmploiDuTemps() {
        FClasseVide = Brut<TypeClasse>("Classe");
        FBase.Xi<TXiClasse>().SetNumeroClasseVide(FClasseVide);
        FSalleParDefaut = Brut<TypeSalle>("Salle");
        FBase.Xi<TXiSalle>().SetNumeroSalleParDefaut(FSalleParDefaut);
        Priorites().DeclarerValeursInterdites();
        F3A = Brut<TypeClasse>("Classe");
        F3B = Brut<TypeClasse>("Classe");
        // A teacher with the number of class 3A.
        do
            FDupont = Brut<TypeProfesseur>("Professeur");
        while (FDupont < F3A);
        FGroupe = Brut<TypeGroupe>("Groupe");
        FGroupeDeSalles = Brut<TypeSalle>("Salle");
        FAutreGroupe = Brut<TypeSalle>("Salle");
        FMaths = Matiere(QStringLiteral("MATHS"));
        FPhysique = Matiere(QStringLiteral("PHYS"));
    }

    TXiPrefsOptim& Prefs() { return FBase.Xi<TXiPrefsOptim>(); }
    TXiPrioriteRessourceGroupeDeSalles& Priorites() { return FBase.Xi<TXiPrioriteRessourceGroupeDeSalles>(); }
    TXiRelationAssouplissementMatiereRessource& Assouplissements() {
        return FBase.Xi<TXiRelationAssouplissementMatiereRessource>();
    }

    // Resources as they stand in their tables, named apart for their unique indexes.
    template <class T>
    uint32_t Brut(const char* ATable) {
        T x;
        x.Ident = 100000 + ++FIdents;
        const QString nom = QStringLiteral("R%1").arg(FIdents);
        if constexpr (requires { x.Nom; })
            x.Nom = nom;
        if constexpr (requires { x.NomTEV; }) {
            x.NomTEV = nom;
            x.NomKORVANE = nom;
        }
        const uint32_t n = FBase.TableDeNom(ATable)->AjouterArticle(&x);
        EXPECT_NE(n, 0u) << ATable;
        return n;
    }
    uint32_t Matiere(const QString& ACode) {
        TypeMatiere m;
        Matieres().InitialiserArticle(m);
        m.Code = ACode;
        m.Libelle = ACode;
        return Matieres().Creer(m);
    }
    uint32_t Preference(G AGenre, uint32_t ARessource, TypePrefAmenagementOptim APreference = paoMatin) {
        TypePrefsOptim p;
        Prefs().InitialiserArticle(p);
        p.GenreRessource = AGenre;
        p.NumeroRessource = ARessource;
        p.Preference = APreference;
        return Prefs().Creer(p);
    }
    uint32_t Priorite(uint32_t AGroupe, G AGenre, uint32_t ARessource, uint32_t APriorite) {
        TypePrioriteRessourceGroupeDeSalles p;
        Priorites().InitialiserArticle(p);
        p.NumeroGroupeDeSalles = AGroupe;
        p.GenreRessource = AGenre;
        p.NumeroRessource = ARessource;
        p.PrioriteRessource = APriorite;
        return Priorites().Creer(p);
    }
    TypeRelationAssouplissementMatiereRessource Relaxation(D ADiagnostic, G AGenre, uint32_t ARessource,
                                                           uint32_t AMatiere) {
        TypeRelationAssouplissementMatiereRessource r;
        Assouplissements().InitialiserArticle(r);
        r.Diagnostic = ADiagnostic;
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.NumeroMatiere = AMatiere;
        return r;
    }
    uint32_t Assouplissement(D ADiagnostic, G AGenre, uint32_t ARessource, uint32_t AMatiere) {
        return Assouplissements().Creer(Relaxation(ADiagnostic, AGenre, ARessource, AMatiere));
    }
    // The built-in empty relaxation, as the default rows of a new base make it.
    uint32_t RelationVide() {
        TypeRelationAssouplissementMatiereRessource r =
            Relaxation(D::DiagAucun, G::Classe, FClasseVide, Matieres().GetNumeroMatiereParDefaut());
        r.OrigineCreation = OCRAMR_Vide;
        const uint32_t n = Assouplissements().Creer(r);
        Assouplissements().SetNumeroRelationVide(n);
        return n;
    }

    uint32_t FIdents = 0;
    uint32_t FClasseVide = 0, FSalleParDefaut = 0, F3A = 0, F3B = 0, FDupont = 0, FGroupe = 0;
    uint32_t FGroupeDeSalles = 0, FAutreGroupe = 0, FMaths = 0, FPhysique = 0;
};

TEST_F(PreferencesEmploiDuTemps, NouveauxArticles) {
    TypePrefsOptim p;
    p.NumeroRessource = 4;
    p.Preference = paoCondenser;
    Prefs().InitialiserArticle(p);
    EXPECT_EQ(p.Preference, paoAucune);
    EXPECT_EQ(p.NbTrous, 2);
    EXPECT_EQ(p.NumeroRessource, 0u);
    EXPECT_EQ(p.GenreRessource, G::Professeur);

    TypePrioriteRessourceGroupeDeSalles g;
    g.PrioriteRessource = 3;
    Priorites().InitialiserArticle(g);
    EXPECT_EQ(g.GenreRessource, G::Classe);
    EXPECT_EQ(g.PrioriteRessource, 0u);

    TypeRelationAssouplissementMatiereRessource r;
    r.OrigineCreation = OCRAMR_Vide;
    r.NumeroMatiere = 2;
    Assouplissements().InitialiserArticle(r);
    EXPECT_EQ(r.OrigineCreation, OCRAMR_Utilisateur);
    EXPECT_EQ(r.Diagnostic, D::DiagAucun);
    EXPECT_EQ(r.NumeroMatiere, 0u);
}

TEST_F(PreferencesEmploiDuTemps, UnePreferenceParRessource) {
    ASSERT_EQ(FDupont, F3A);
    const uint32_t classe = Preference(G::Classe, F3A);
    EXPECT_THROW(Preference(G::Classe, F3A, paoAprem), EExceptionCreationImpossible);
    const uint32_t prof = Preference(G::Professeur, FDupont);
    EXPECT_NE(classe, prof);
    const std::tuple<const char*, G, uint32_t> refusees[] = {
        {"sans ressource", G::Classe, 0}, {"classe absente", G::Classe, 999}, {"groupe absent", G::Groupe, 999}};
    for (const auto& [quoi, genre, ressource] : refusees)
        EXPECT_THROW(Preference(genre, ressource), EExceptionReferencementInvalide) << quoi;
    EXPECT_NE(Preference(G::Groupe, FGroupe), 0u);

    TCardinalDynArray n;
    Prefs().GetNumerosParRessource(F3A, G::Classe, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{classe}));
    Prefs().GetNumerosParRessource(F3B, G::Classe, n);
    EXPECT_TRUE(n.empty());
}

TEST_F(PreferencesEmploiDuTemps, PreselectionsDeSemaines) {
    auto& t = FBase.Xi<TXiPreselectionSemaine>();
    TypePreselectionSemaine p;
    t.InitialiserArticle(p);
    p.Libelle = QStringLiteral("Semaines A");
    p.Domaine = DomaineIntervalle(1, 10);
    t.Creer(p);
    p.Domaine = DomaineIntervalle(11, 20);
    EXPECT_THROW(t.Creer(p), EExceptionCreationImpossible);
    p.Libelle = QStringLiteral("Semaines B");
    p.Domaine = DomaineIntervalle(1, 10);
    EXPECT_NE(t.Creer(p), 0u);
}

TEST_F(PreferencesEmploiDuTemps, PrioritesDesGroupesDeSalles) {
    const uint32_t a = Priorite(FGroupeDeSalles, G::Classe, F3A, 2);
    // Two resources of one kind may share a priority; one resource, one priority per group.
    const uint32_t b = Priorite(FGroupeDeSalles, G::Classe, F3B, 2);
    EXPECT_THROW(Priorite(FGroupeDeSalles, G::Classe, F3A, 5), EExceptionCreationImpossible);
    const uint32_t c = Priorite(FGroupeDeSalles, G::Professeur, FDupont, 1);
    const uint32_t d = Priorite(FGroupeDeSalles, G::Classe, Brut<TypeClasse>("Classe"), 1);
    const uint32_t e = Priorite(FAutreGroupe, G::Classe, F3A, 9);

    const std::tuple<const char*, uint32_t, G, uint32_t> refusees[] = {
        {"salle par defaut", FSalleParDefaut, G::Classe, F3A},
        {"sans groupe", 0, G::Classe, F3A},
        {"sans ressource", FGroupeDeSalles, G::Salle, 0},
        {"groupe absent", FGroupeDeSalles, G::Groupe, FGroupe + 30}};
    for (const auto& [quoi, groupe, genre, ressource] : refusees)
        EXPECT_THROW(Priorite(groupe, genre, ressource, 1), EExceptionReferencementInvalide) << quoi;

    TCardinalDynArray n;
    // Teachers before classes (kind order), then by priority.
    Priorites().GetNumerosParNumeroGroupeDeSalles(FGroupeDeSalles, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{c, d, a, b}));
    Priorites().GetNumerosParRessource(F3A, G::Classe, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{a, e}));
    Priorites().GetNumerosParRessource(F3A, G::Salle, n);
    EXPECT_TRUE(n.empty());
}

TEST_F(PreferencesEmploiDuTemps, AssouplissementsEtRelationVide) {
    EXPECT_EQ(Assouplissements().NumeroRelationVide(), 0u);
    const uint32_t vide = RelationVide();
    const uint32_t a = Assouplissement(D::DiagRecreation, G::Classe, F3A, FMaths);
    const uint32_t b = Assouplissement(D::DiagSuccessionMatiere, G::Classe, F3A, FPhysique);
    const uint32_t c = Assouplissement(D::DiagRecreation, G::Professeur, FDupont, FMaths);
    EXPECT_THROW(Assouplissement(D::DiagRecreation, G::Classe, F3A, FMaths), EExceptionCreationImpossible);
    EXPECT_THROW(Assouplissement(D::DiagRecreation, G::Classe, F3A, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Assouplissement(D::DiagRecreation, G::Classe, 0, FMaths), EExceptionReferencementInvalide);
    // A second empty relation cannot exist.
    TypeRelationAssouplissementMatiereRessource r = Relaxation(D::DiagOccupe, G::Classe, F3B, FMaths);
    r.OrigineCreation = OCRAMR_Vide;
    EXPECT_THROW(Assouplissements().Creer(r), EExceptionCreationImpossible);

    EXPECT_EQ(Assouplissements().GetNumeroParOrigine(OCRAMR_Vide), vide);
    EXPECT_EQ(Assouplissements().GetNumeroParOrigine(OCRAMR_Utilisateur), 0u);
    for (uint32_t n : {vide, a, b, c}) {
        EXPECT_FALSE(Assouplissements().EstModifiable(n)) << n;
        EXPECT_EQ(Assouplissements().EstSupprimable(n), n != vide) << n;
    }

    TCardinalDynArray n;
    // The class's relaxations only: the teacher with the same number is left out.
    ASSERT_EQ(FDupont, F3A);
    Assouplissements().GetNumerosParClasse(F3A, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{a, b}));
    Assouplissements().GetNumerosParNumeroMatiere(FMaths, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{a, c}));

    Assouplissements().Vider();
    EXPECT_EQ(Assouplissements().NumeroRelationVide(), 0u);
    EXPECT_EQ(Assouplissements().GetNumeroParOrigine(OCRAMR_Vide), 0u);
}

TEST_F(PreferencesEmploiDuTemps, FormeDeLaRelationVide) {
    const uint32_t classeVide = FClasseVide, matiereVide = Matieres().GetNumeroMatiereParDefaut();
    const std::tuple<const char*, TypeRelationAssouplissementMatiereRessource, bool> cas[] = {
        {"forme vide", Relaxation(D::DiagAucun, G::Classe, classeVide, matiereVide), true},
        {"autre diagnostic", Relaxation(D::DiagVoeuCours, G::Classe, classeVide, matiereVide), false},
        {"autre genre", Relaxation(D::DiagAucun, G::Professeur, classeVide, matiereVide), false},
        {"autre classe", Relaxation(D::DiagAucun, G::Classe, F3A, matiereVide), false},
        {"autre matiere", Relaxation(D::DiagAucun, G::Classe, classeVide, FMaths), false}};
    for (const auto& [quoi, record, attendu] : cas) {
        EXPECT_EQ(Assouplissements().EstRelationVide(record), attendu) << quoi;
        // The origin is not looked at.
        auto avecOrigine = record;
        avecOrigine.OrigineCreation = OCRAMR_Vide;
        EXPECT_EQ(Assouplissements().EstRelationVide(avecOrigine), attendu) << quoi;
    }
}

TEST_F(PreferencesEmploiDuTemps, TrajetsEntreSites) {
    auto& sites = FBase.Xi<TXiSite>();
    auto site = [&sites](const char* ANom) {
        TypeSite s;
        sites.InitialiserArticle(s);
        s.Nom = QString::fromLatin1(ANom);
        return sites.Creer(s);
    };
    const uint32_t nord = site("Nord"), sud = site("Sud"), est = site("Est");
    auto& t = FBase.Xi<TXiTrajetSite>();
    auto trajet = [&t](uint32_t A, uint32_t B, double ADuree) {
        TypeTrajetSite r;
        t.InitialiserArticle(r);
        r.NumeroSiteA = A;
        r.NumeroSiteB = B;
        r.DureeTrajet = TypeDuree(ADuree);
        return t.Creer(r);
    };
    const uint32_t nordSud = trajet(nord, sud, 0.01);
    const uint32_t sudNord = trajet(sud, nord, 0.02);
    EXPECT_NE(nordSud, sudNord);
    EXPECT_THROW(trajet(nord, sud, 0.03), EExceptionCreationImpossible);
    const uint32_t estSud = trajet(est, sud, 0.01);
    const uint32_t nordEst = trajet(nord, est, 0.01);
    EXPECT_THROW(trajet(nord, 0, 0.01), EExceptionReferencementInvalide);
    EXPECT_THROW(trajet(0, sud, 0.01), EExceptionReferencementInvalide);

    TCardinalDynArray n;
    t.GetNumerosParNumeroSiteA(nord, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{nordSud, nordEst}));
    t.GetNumerosParNumeroSiteB(sud, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{nordSud, estSud}));
    t.GetNumerosParNumeroSiteB(nord, n);
    EXPECT_EQ(Vecteur(n), (std::vector<uint32_t>{sudNord}));
    EXPECT_THROW(sites.Supprimer(est), EExceptionReferencementArticleSurSuppression);
}

} // namespace
} // namespace vsm
