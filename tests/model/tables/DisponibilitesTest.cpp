// Availabilities of timetable resources (checked in the table of their kind,
// found by resource and kind of period, filtered on weeks 1 to 52), teachers'
// simulations and general coefficients (unique per subject and context, 1.00
// by default), and the packed cell words of the availability computations.

#include "model/tables/CellulesCompactees.h"
#include "model/tables/TableAmb_CoefficientGeneral.h"
#include "model/tables/TableAmb_Disponibilite.h"
#include "model/tables/TableAmb_JeuCoefficient.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_Salle.h"
#include "model/tables/TableAmb_Simulation.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;
using V = std::vector<uint32_t>;

// A domain straight from its stored word, weeks beyond 52 included.
TypeDomaine DomaineBrut(uint64_t AMot) {
    TypeDomaine d;
    for (int i = 0; i < 7; ++i)
        d.FSemaines.Octets[i] = uint8_t(AMot >> (8 * i));
    return d;
}

class Disponibilites : public ::testing::Test, public essai::TBaseAmbEssai {
protected:
    Disponibilites() {
        FProf = FArticles.Professeur(QStringLiteral("Martin"));
        FAutreProf = FArticles.Professeur(QStringLiteral("Durand"));
        FClasse = FArticles.Classe(QStringLiteral("2A"));
        FSalle = Brut<TypeSalle>("Salle");
        FCours = Brut<TypeCours>("Cours");
    }
    TXiDisponibilite& Dispos() { return FBase.Xi<TXiDisponibilite>(); }

    // An article the test does not look into, added without checks.
    template <class T>
    uint32_t Brut(const char* ATable) {
        T x;
        x.Ident = 100000 + ++FIdents;
        return FBase.TableDeNom(ATable)->AjouterArticle(&x);
    }
    uint32_t Dispo(TypeGenreArticleDispo AGenre, uint32_t AArticle, TypeGenreDisponibilite AGenreDispo,
                   const TypeDomaine& ADomaine = DomaineIntervalle(1, 52), uint32_t APlace = 1) {
        TypeDisponibilite d;
        Dispos().InitialiserArticle(d);
        d.GenreArticle = AGenre;
        d.NumeroArticle = AArticle;
        d.GenreDisponibilite = AGenreDispo;
        d.PlaceDebut = APlace;
        d.PlaceFin = APlace + 1;
        d.DomaineDisponibilite = ADomaine;
        return Dispos().Creer(d);
    }

    essai::TArticlesMinimaux FArticles{[this](const char* n) { return FBase.TableDeNom(n); }};
    uint32_t FIdents = 0;
    uint32_t FProf = 0, FAutreProf = 0, FClasse = 0, FSalle = 0, FCours = 0;
};

TEST_F(Disponibilites, NouvelleDisponibiliteEstLEnregistrementVide) {
    TypeDisponibilite d;
    d.PlaceDebut = 7;
    d.GenreDisponibilite = GD_Priorite2;
    d.DomaineDisponibilite = DomaineIntervalle(1, 3);
    Dispos().InitialiserArticle(d);
    EXPECT_EQ(d.GenreArticle, GA_Professeur);
    EXPECT_EQ(d.GenreDisponibilite, GD_Voeu);
    EXPECT_EQ(d.PlaceDebut, 0u);
    EXPECT_EQ(d.PlaceFin, 0u);
    EXPECT_TRUE(d.DomaineDisponibilite.EstVide());
}

TEST_F(Disponibilites, LaRessourceEstChercheeDansLaTableDeSonGenre) {
    struct Cas {
        const char* Nom;
        TypeGenreArticleDispo Genre;
        uint32_t Article;
        bool Accepte;
    };
    const Cas cas[] = {
        {"professeur", GA_Professeur, FProf, true},
        {"classe", GA_Classe, FClasse, true},
        {"salle", GA_Salle, FSalle, true},
        {"cours", GA_Cours, FCours, true},
        {"aucune ressource", GA_Salle, 0, false},
        {"classe inexistante", GA_Classe, 999, false},
        {"salle inexistante", GA_Salle, FSalle + 1, false},
    };
    for (const Cas& c : cas) {
        if (c.Accepte)
            EXPECT_NE(Dispo(c.Genre, c.Article, GD_Voeu), 0u) << c.Nom;
        else
            EXPECT_THROW(Dispo(c.Genre, c.Article, GD_Voeu), EExceptionReferencementInvalide) << c.Nom;
    }
    EXPECT_EQ(Dispos().NombreArticles(), 4u);
    // A resource with periods stays.
    EXPECT_THROW(FBase.TableDeNom("Salle")->Supprimer(FSalle), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Disponibilites, PeriodesDUneRessourceParGenreDePeriode) {
    const TypeDomaine debut = DomaineIntervalle(1, 10);
    const TypeDomaine fin = DomaineIntervalle(40, 52);
    const uint32_t dure = Dispo(GA_Professeur, FProf, GD_IndisponibiliteDure, debut);
    const uint32_t priorite = Dispo(GA_Professeur, FProf, GD_Priorite1, fin);
    const uint32_t voeu = Dispo(GA_Professeur, FProf, GD_Voeu, fin);
    const uint32_t souple = Dispo(GA_Professeur, FProf, GD_IndisponibiliteSouple, debut);
    const uint32_t voeuDebut = Dispo(GA_Professeur, FProf, GD_Voeu, debut, 5);
    const uint32_t autreProf = Dispo(GA_Professeur, FAutreProf, GD_Voeu, debut);
    const uint32_t classe = Dispo(GA_Classe, FClasse, GD_Voeu, debut);
    // Week 53 only: outside every asked set.
    const uint32_t horsAnnee = Dispo(GA_Professeur, FProf, GD_Voeu, DomaineBrut(uint64_t(1) << 53));

    TCardinalDynArray n;
    Dispos().GetNumerosDeArticle(FProf, GA_Professeur, n);
    EXPECT_EQ(Vecteur(n), (V{voeu, voeuDebut, horsAnnee, souple, dure, priorite}));
    Dispos().GetNumerosDuGenreArticle(GA_Professeur, n);
    EXPECT_EQ(Vecteur(n), (V{voeu, voeuDebut, horsAnnee, souple, dure, priorite, autreProf}));
    Dispos().GetNumerosDuGenreArticle(GA_Salle, n);
    EXPECT_TRUE(n.empty());

    const TypeDomaine tout = DomaineBrut(~uint64_t(0));
    struct Cas {
        const char* Nom;
        TypeDomaine Domaine;
        V SurDomaine;
        V Voeux;
    };
    const Cas cas[] = {
        {"toute l'année", tout, {voeu, voeuDebut, souple, dure, priorite}, {voeu, voeuDebut}},
        {"une semaine du début", DomaineIntervalle(3, 3), {voeuDebut, souple, dure}, {voeuDebut}},
        {"une semaine de la fin", DomaineIntervalle(52, 52), {voeu, priorite}, {voeu}},
        {"entre les deux", DomaineIntervalle(20, 30), {}, {}},
        {"semaines hors de l'année seulement", DomaineBrut(uint64_t(1) | uint64_t(1) << 53), {}, {}},
        {"aucune semaine", TypeDomaine(), {}, {}},
    };
    for (const Cas& c : cas) {
        Dispos().GetNumerosDeArticleSurDomaine(FProf, GA_Professeur, c.Domaine, n);
        EXPECT_EQ(Vecteur(n), c.SurDomaine) << c.Nom;
        Dispos().GetNumerosDeArticleEtGenreSurDomaine(FProf, GA_Professeur, GD_Voeu, c.Domaine, n);
        EXPECT_EQ(Vecteur(n), c.Voeux) << c.Nom;
    }
    Dispos().GetNumerosDeArticleEtGenreSurDomaine(FClasse, GA_Classe, GD_Voeu, tout, n);
    EXPECT_EQ(Vecteur(n), V{classe});
    // The same number under another kind is another resource.
    Dispos().GetNumerosDeArticleSurDomaine(FClasse, GA_Salle, tout, n);
    EXPECT_TRUE(n.empty());
}

// --- Simulations and general coefficients

class CoefficientsGeneraux : public Disponibilites {
protected:
    CoefficientsGeneraux() {
        FT1 = Periode(QStringLiteral("Trimestre 1"));
        FT2 = Periode(QStringLiteral("Trimestre 2"));
        FMaths = Matiere(QStringLiteral("Maths"));
        FFrancais = Matiere(QStringLiteral("Français"));
        FAutreClasse = FArticles.Classe(QStringLiteral("2B"));
        TypeJeuCoefficient j;
        FBase.Xi<TXiJeuCoefficient>().InitialiserArticle(j);
        j.NumeroClasse = FClasse;
        j.NumeroPeriodeNotation = FT1;
        j.Libelle = QStringLiteral("Sciences");
        FJeu = FBase.Xi<TXiJeuCoefficient>().Creer(j);
    }
    TXiSimulation& Simulations() { return FBase.Xi<TXiSimulation>(); }
    TXiCoefficientGeneral& Coefficients() { return FBase.Xi<TXiCoefficientGeneral>(); }

    uint32_t Periode(const QString& ALibelle) {
        TypePeriodeNotation p;
        FBase.Xi<TXiPeriodeNotation>().InitialiserArticle(p);
        p.Libelle = ALibelle;
        return FBase.Xi<TXiPeriodeNotation>().Creer(p);
    }
    uint32_t Matiere(const QString& ALibelle) {
        TypeMatiere m;
        Matieres().InitialiserArticle(m);
        m.Libelle = ALibelle;
        m.Code = ALibelle;
        return Matieres().Creer(m);
    }
    uint32_t Simulation(uint32_t AProfesseur, const QString& ALibelle) {
        TypeSimulation s;
        Simulations().InitialiserArticle(s);
        s.NumeroProfesseur = AProfesseur;
        s.Libelle = ALibelle;
        return Simulations().Creer(s);
    }
    uint32_t Coefficient(uint32_t AMatiere, uint32_t ASimulation, uint32_t AJeu, uint32_t AClasse, uint32_t APeriode) {
        TypeCoefficientGeneral c;
        Coefficients().InitialiserArticle(c);
        c.NumeroMatiere = AMatiere;
        c.NumeroSimulation = ASimulation;
        c.NumeroJeuCoefficient = AJeu;
        c.NumeroClasse = AClasse;
        c.NumeroPeriodeNotation = APeriode;
        return Coefficients().Creer(c);
    }

    uint32_t FT1 = 0, FT2 = 0, FMaths = 0, FFrancais = 0, FAutreClasse = 0, FJeu = 0;
};

TEST_F(CoefficientsGeneraux, SimulationsUniquesParProfesseurEtLibelle) {
    const uint32_t b = Simulation(FProf, QStringLiteral("Brevet blanc"));
    const uint32_t a = Simulation(FProf, QStringLiteral("avec options"));
    const uint32_t autre = Simulation(FAutreProf, QStringLiteral("Brevet blanc"));
    const uint32_t sansProf = Simulation(0, QStringLiteral("Brevet blanc"));
    EXPECT_THROW(Simulation(FProf, QStringLiteral("BREVET BLANC")), EExceptionCreationImpossible);
    EXPECT_THROW(Simulation(999, QStringLiteral("Inconnu")), EExceptionReferencementInvalide);

    TCardinalDynArray n;
    Simulations().GetNumerosDuProfesseur(FProf, n);
    EXPECT_EQ(Vecteur(n), (V{a, b}));
    Simulations().GetNumerosDuProfesseur(FAutreProf, n);
    EXPECT_EQ(Vecteur(n), V{autre});
    Simulations().GetNumerosDuProfesseur(0, n);
    EXPECT_EQ(Vecteur(n), V{sansProf});
    Simulations().GetNumerosDuProfesseur(999, n);
    EXPECT_TRUE(n.empty());

    // Renaming onto another label of the teacher is refused too.
    TypeSimulation s;
    Simulations().LireArticle(a, s);
    s.Libelle = QStringLiteral("brevet BLANC");
    EXPECT_THROW(Simulations().Modifier(a, s), EExceptionModificationImpossible);
}

TEST_F(CoefficientsGeneraux, NouveauCoefficientVautUn) {
    TypeCoefficientGeneral c;
    c.Coefficient = 3;
    c.NumeroJeuCoefficient = 12;
    c.NumeroMatiere = 5;
    Coefficients().InitialiserArticle(c);
    EXPECT_EQ(c.Coefficient, 256);
    EXPECT_EQ(c.NumeroJeuCoefficient, 0u);
    EXPECT_EQ(c.NumeroMatiere, 0u);
    const uint32_t n = Coefficient(FMaths, 0, 0, FClasse, FT1);
    EXPECT_EQ(Coefficients().GetCoefficient(n), 256);
    EXPECT_EQ(Coefficients().GetCoefficient(999), 0);
}

TEST_F(CoefficientsGeneraux, UnCoefficientParMatiereEtContexte) {
    const uint32_t simulation = Simulation(FProf, QStringLiteral("Essai"));
    Coefficient(FMaths, 0, FJeu, FClasse, FT1);
    Coefficient(FMaths, simulation, 0, 0, FT1);
    struct Cas {
        const char* Nom;
        uint32_t Matiere, Simulation, Jeu, Classe, Periode;
    };
    const Cas refuses[] = {{"même jeu", FMaths, 0, FJeu, FClasse, FT1},
                           {"même simulation", FMaths, simulation, 0, 0, FT1}};
    for (const Cas& c : refuses)
        EXPECT_THROW(Coefficient(c.Matiere, c.Simulation, c.Jeu, c.Classe, c.Periode), EExceptionCreationImpossible)
            << c.Nom;
    const Cas acceptes[] = {{"autre matière", FFrancais, 0, FJeu, FClasse, FT1},
                            {"autre période", FMaths, 0, FJeu, FClasse, FT2},
                            {"sans jeu", FMaths, 0, 0, FClasse, FT1},
                            {"autre classe", FMaths, simulation, 0, FAutreClasse, FT1}};
    for (const Cas& c : acceptes)
        EXPECT_NE(Coefficient(c.Matiere, c.Simulation, c.Jeu, c.Classe, c.Periode), 0u) << c.Nom;
    const Cas invalides[] = {{"sans matière", 0, 0, 0, FClasse, FT1},
                             {"sans période", FMaths, 0, 0, FAutreClasse, 0},
                             {"simulation inexistante", FMaths, 999, 0, FClasse, FT2},
                             {"jeu inexistant", FFrancais, 0, 999, FClasse, FT2}};
    for (const Cas& c : invalides)
        EXPECT_THROW(Coefficient(c.Matiere, c.Simulation, c.Jeu, c.Classe, c.Periode), EExceptionReferencementInvalide)
            << c.Nom;
    // What a coefficient names stays.
    EXPECT_THROW(Simulations().Supprimer(simulation), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(FBase.Xi<TXiJeuCoefficient>().Supprimer(FJeu), EExceptionReferencementArticleSurSuppression);
}

TEST_F(CoefficientsGeneraux, RecherchesParContexte) {
    const uint32_t simulation = Simulation(FProf, QStringLiteral("Essai"));
    const uint32_t francaisT2 = Coefficient(FFrancais, 0, 0, FClasse, FT2);
    const uint32_t mathsJeu = Coefficient(FMaths, 0, FJeu, FClasse, FT1);
    const uint32_t mathsSimulation = Coefficient(FMaths, simulation, 0, 0, FT1);
    const uint32_t mathsAutreClasse = Coefficient(FMaths, 0, 0, FAutreClasse, FT1);
    const uint32_t mathsClasse = Coefficient(FMaths, 0, 0, FClasse, FT1);
    const uint32_t francaisSimulation = Coefficient(FFrancais, simulation, 0, 0, FT1);

    using Lecture = void (TXiCoefficientGeneral::*)(uint32_t, TCardinalDynArray&) const;
    struct Cas {
        const char* Nom;
        Lecture Operation;
        uint32_t Cle;
        V Attendu;
    };
    const Cas cas[] = {
        // By class, set, simulation, period.
        {"matière",
         &TXiCoefficientGeneral::GetNumerosDeMatiere,
         FMaths,
         {mathsSimulation, mathsClasse, mathsJeu, mathsAutreClasse}},
        // By subject, set, simulation.
        {"classe", &TXiCoefficientGeneral::GetNumerosDeClasse, FClasse, {mathsClasse, mathsJeu, francaisT2}},
        {"jeu", &TXiCoefficientGeneral::GetNumerosDuJeuCoefficient, FJeu, {mathsJeu}},
        {"sans jeu",
         &TXiCoefficientGeneral::GetNumerosDuJeuCoefficient,
         0,
         {mathsSimulation, mathsAutreClasse, mathsClasse, francaisT2, francaisSimulation}},
        // By class.
        {"période",
         &TXiCoefficientGeneral::GetNumerosDePeriodeNotation,
         FT1,
         {mathsSimulation, francaisSimulation, mathsJeu, mathsClasse, mathsAutreClasse}},
        {"simulation",
         &TXiCoefficientGeneral::GetNumerosDeSimulation,
         simulation,
         {mathsSimulation, francaisSimulation}},
        {"inconnue", &TXiCoefficientGeneral::GetNumerosDeMatiere, 999, {}},
    };
    for (const Cas& c : cas) {
        TCardinalDynArray n;
        (Coefficients().*c.Operation)(c.Cle, n);
        EXPECT_EQ(Vecteur(n), c.Attendu) << c.Nom;
    }
}

// --- Packed cells

TEST(CellulesCompactees, ComposerEtDecomposer) {
    struct Cas {
        const char* Nom;
        uint32_t Valeur, Indicateurs;
        bool Marque;
        uint32_t Cellule;
    };
    const Cas cas[] = {
        {"valeur seule", 42, 0, false, 0x0000002A},
        {"valeur et indicateurs", 42, 0x05000000, false, 0x0500002A},
        {"marque ajoutée", 42, 0x05000000, true, 0x1500002A},
        {"marque déjà parmi les indicateurs", 7, 0x10000000, true, 0x10000007},
        {"plus grande valeur", 0x00FFFFFF, 0x7F000000, false, 0x7FFFFFFF},
        // A part wider than its bits never reaches the other part, nor bit 31.
        {"valeur trop large", 0x01000005, 0, false, 0x00000005},
        {"indicateurs hors masque", 5, 0x80FF0000, false, 0x00000005},
    };
    for (const Cas& c : cas) {
        uint32_t cellule = 0xDEADBEEF;
        ComposerCelluleMarquee(c.Valeur, c.Marque, c.Indicateurs, cellule);
        EXPECT_EQ(cellule, c.Cellule) << c.Nom;
        if (!c.Marque) {
            cellule = 0xDEADBEEF;
            ComposerCellule(c.Valeur, c.Indicateurs, cellule);
            EXPECT_EQ(cellule, c.Cellule) << c.Nom;
        }
    }

    uint32_t valeur = 0, indicateurs = 0;
    bool marque = false;
    EXPECT_TRUE(DecomposerCelluleMarquee(0x1000002A, indicateurs, marque, valeur));
    EXPECT_EQ(valeur, 42u);
    EXPECT_EQ(indicateurs, 0x10000000u);
    EXPECT_TRUE(marque);
    EXPECT_FALSE(DecomposerCelluleMarquee(0xEF123456, indicateurs, marque, valeur));
    EXPECT_EQ(valeur, 0x123456u);
    EXPECT_EQ(indicateurs, 0x6F000000u);
    EXPECT_FALSE(marque);
    DecomposerCellule(0xFFFFFFFF, valeur, indicateurs);
    EXPECT_EQ(valeur, 0x00FFFFFFu);
    EXPECT_EQ(indicateurs, 0x7F000000u);
}

TEST(CellulesCompactees, AffecterGardeLesIndicateurs) {
    const std::tuple<uint32_t, uint32_t, uint32_t> cas[] = {
        {0xFF000005, 7, 0x7F000007},
        {0x10ABCDEF, 0, 0x10000000},
        {0x00000009, 0x00FFFFFF, 0x00FFFFFF},
        {0x12000001, 0x03000002, 0x12000002},
    };
    for (const auto& [avant, valeur, apres] : cas) {
        uint32_t cellule = avant;
        AffecterValeurCellule(cellule, valeur);
        EXPECT_EQ(cellule, apres) << std::hex << avant << " " << valeur;
    }
    int32_t compteur = 41;
    IncrementerCompteur(compteur);
    EXPECT_EQ(compteur, 42);
}

TEST(CellulesCompactees, ZonesRempliesDeZeros) {
    void* zone = AllouerZone(16);
    ASSERT_NE(zone, nullptr);
    auto* octets = static_cast<unsigned char*>(zone);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(octets[i], 0) << i;
    std::memset(octets, 0xAB, 16);
    EffacerZone(4, 8, zone);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(octets[i], (i >= 4 && i < 12) ? 0 : 0xAB) << i;
    EXPECT_EQ(LibererZone(zone), 0);
    EXPECT_EQ(zone, nullptr);
    // A null block is accepted everywhere.
    EffacerZone(0, 8, zone);
    EXPECT_EQ(LibererZone(zone), 0);
    EXPECT_EQ(AllouerZone(0), nullptr);
}

} // namespace
} // namespace vsm
