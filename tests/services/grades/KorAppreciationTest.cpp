// Appreciations: lookups, counts, empty ones, the evolution mark and the
// copy bookkeeping, on the averages' test base.

#include "services/grades/KorAppreciation.h"

#include "model/tables/TableAmb_Appreciation.h"
#include "tests/services/grades/BaseMoyennes.h"

#include <gtest/gtest.h>

using namespace vsm;
using namespace vsm::essai;

namespace {

class Appreciations : public ::testing::Test, public TBaseMoyennes {
protected:
    void SetUp() override { Installer(); }
    void TearDown() override {
        Desinstaller();
        EXPECT_EQ(FProprietaire.Ouvertes, 0);
    }

    uint32_t Appreciation(uint32_t AEleve, uint32_t AService, const char* APeriode, uint32_t ARang,
                          const QString& ATexte, TypeEvolution AEvolution = TypeEvolution::Vide) {
        TypeAppreciation a;
        Table().InitialiserArticle(a);
        a.NumeroEleve = AEleve;
        a.NumeroClasse = FClasse;
        a.NumeroService = AService;
        a.NumeroPeriodeNotation = APeriode ? FP.at(APeriode) : 0;
        a.Rang = ARang;
        a.Intitule = ATexte;
        a.Evolution = AEvolution;
        return Table().Creer(a);
    }
    TXiAppreciation& Table() { return FBase.Xi<TXiAppreciation>(); }
};

TEST_F(Appreciations, LookupsFindTheExactKeyOnly) {
    const uint32_t a = Appreciation(FEleves[0], FService, "T1", 1, QStringLiteral("Bien"));
    EXPECT_TRUE(ChercherAppreciationService(FService, FEleves[0], 1, FP.at("T1"), FClasse));
    EXPECT_EQ(Table().GestionCourant()->Numero(), a);
    EXPECT_FALSE(ChercherAppreciationService(FService, FEleves[0], 0, FP.at("T1"), FClasse));
    EXPECT_FALSE(ChercherAppreciationService(FService, FEleves[1], 1, FP.at("T1"), FClasse));
    EXPECT_FALSE(ChercherAppreciationGenerale(FEleves[0], 1, FClasse, FP.at("T1")));
    // Rank 1 in the service under the cursor for the current period.
    FBase.Xi<TXiService>().GestionCourant()->Acceder(FService);
    FBase.Xi<TXiEleve>().GestionCourant()->Acceder(FEleves[0]);
    SetNumeroPeriodeNotationCourante(FP.at("T1"));
    EXPECT_TRUE(AppreciationEleveDuService(FClasse));
    SetNumeroPeriodeNotationCourante(FP.at("T2"));
    EXPECT_FALSE(AppreciationEleveDuService(FClasse));
}

TEST_F(Appreciations, EmptyAppreciations) {
    struct Cas {
        uint32_t Rang;
        const char* Texte;
        TypeEvolution Evolution;
        bool Vide;
    } cas[] = {
        {1, " \t \n ", TypeEvolution::Vide, true},
        {1, " Bien ", TypeEvolution::Vide, false},
        {8, "En progrès", TypeEvolution::Vide, true},
        {8, "", TypeEvolution::Hausse, false},
    };
    uint32_t rang = 0;
    for (const Cas& c : cas) {
        const uint32_t n =
            Appreciation(FEleves[rang++ % 3], FService, "T1", c.Rang, QString::fromUtf8(c.Texte), c.Evolution);
        Table().GestionCourant()->Acceder(n);
        EXPECT_EQ(AppreciationVide(), c.Vide) << c.Texte;
    }
    QString texte;
    TexteAppreciation(true, texte);
    EXPECT_EQ(texte, QStringLiteral("*"));
}

TEST_F(Appreciations, CountsByKind) {
    Appreciation(FEleves[0], FService, "T1", 1, QStringLiteral("a"));
    Appreciation(FEleves[0], 0, nullptr, 0, QStringLiteral("b"));
    Appreciation(FEleves[0], 0, "T1", 0, QStringLiteral("c"));
    Appreciation(FEleves[0], 0, "T1", 2, QStringLiteral("d"));
    Appreciation(FEleves[0], 0, "T1", 5, QStringLiteral("e"));
    Appreciation(FEleves[0], 0, "T1", 7, QStringLiteral("f"));
    Appreciation(FEleves[0], 0, "T1", 8, QStringLiteral("g"));
    Appreciation(0, 0, "T1", 9, QStringLiteral("h"));
    TypeCompteursAppreciations compteurs;
    compteurs.fill(99);
    CompterAppreciationsParGenre(compteurs);
    EXPECT_EQ(compteurs, (TypeCompteursAppreciations{1, 1, 1, 1, 1, 1, 1}));
    // The class's own appreciation is found by its key alone.
    FBase.Xi<TXiPeriodeNotation>().GestionCourant()->Acceder(FP.at("T1"));
    EXPECT_TRUE(AppreciationGeneraleClasse(FClasse));
    EXPECT_TRUE(ExisteAppreciationClassePeriode(9, FClasse, FP.at("T1")));
    EXPECT_FALSE(ExisteAppreciationClassePeriode(9, FClasse, FP.at("T2")));
    EXPECT_EQ(CodeAffichageRang(0), 4u);
    EXPECT_EQ(CodeAffichageRang(7), 2u);
    EXPECT_EQ(CodeAffichageRang(3), 1u);
}

TEST_F(Appreciations, EvolutionWithinTheToleranceIsStable) {
    Devoir(FService, "T1", J(10, 6), {{FEleves[0], N(12)}});
    TypeBulletin bulletin;
    const uint32_t b = RelationClasse(FClasse, FP.at("T2"), N(1));
    FBase.Xi<TXiBulletin>().LireArticle(b, bulletin);
    bulletin.EvolutionEleve.Tolerance = 5; // half a point
    FBase.Xi<TXiBulletin>().Modifier(b, bulletin);
    TypeEvolutionEleve reglages;
    reglages.Affiche = true;
    reglages.GenreEvolution = TypeModeCalculEvolution::ComparaisonEleve;
    reglages.Tolerance = 5;
    SurEleve(FEleves[0]);
    EnPeriode("T2");
    struct Cas {
        uint16_t Actuelle;
        TypeEvolution Marque;
    } cas[] = {
        {N(12, 40), TypeEvolution::sTable},
        {N(12, 50), TypeEvolution::sTable},
        {N(12, 60), TypeEvolution::Hausse},
        {N(11, 40), TypeEvolution::Baisse},
        {UtilitairesCalculNote::NoteAbsent, TypeEvolution::Vide},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(EvolutionMoyenneService(FService, FClasse, c.Actuelle, reglages, 0), c.Marque) << c.Actuelle;
    EXPECT_EQ(EvolutionMoyenneGenerale(FClasse, N(12, 60), N(12), 1, 0), TypeEvolution::Hausse);
    // The calculation period is still the second trimester.
    EXPECT_EQ(PeriodeNotationCalcul().NumeroPeriodeNotation, FP.at("T2"));
    // Hidden, or in the first trimester: no mark.
    reglages.Affiche = false;
    EXPECT_EQ(EvolutionMoyenneService(FService, FClasse, N(15), reglages, 0), TypeEvolution::Vide);
    reglages.Affiche = true;
    EnPeriode("T1");
    EXPECT_EQ(EvolutionMoyenneService(FService, FClasse, N(15), reglages, 0), TypeEvolution::Vide);
    // Entered by hand: the rank-8 appreciation of the period.
    EnPeriode("T2");
    Appreciation(FEleves[0], FService, "T2", 8, QString(), TypeEvolution::Baisse);
    reglages.GenreEvolution = TypeModeCalculEvolution::ASaisir;
    EXPECT_EQ(EvolutionMoyenneService(FService, FClasse, N(15), reglages, 0), TypeEvolution::Baisse);
}

TEST_F(Appreciations, CopyIsRefusedOnTheSourceLineInTheSourcePeriod) {
    SetNumeroPeriodeNotationCourante(FP.at("T1"));
    TDataCopieAppreciation copie(FClasse, FService, 0);
    EXPECT_FALSE(copie.LAppreciationPeutEtreCopieeSurLeServiceSelectionne(FService, FClasse, 0));
    EXPECT_TRUE(copie.LAppreciationPeutEtreCopieeSurLeServiceSelectionne(FServiceFrancais, FClasse, 0));
    EXPECT_FALSE(copie.LAppreciationPeutEtreCopieeSurLeServiceSelectionne(FServiceFrancais, FAutreClasse, 0));
    SetNumeroPeriodeNotationCourante(FP.at("T2"));
    EXPECT_TRUE(copie.LAppreciationPeutEtreCopieeSurLeServiceSelectionne(FService, FClasse, 0));
    TDataCopieAppreciation incomplete(0, FService, 0);
    EXPECT_FALSE(incomplete.LAppreciationPeutEtreCopieeSurLeServiceSelectionne(FService, 0, 0));
    EXPECT_FALSE(copie.CopierLAppreciationSurLaLigneSelectionnee());
}

} // namespace
