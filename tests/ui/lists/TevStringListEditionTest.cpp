#include "ui/lists/TevStringList.h"

#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>

using namespace vsm;
using TV = TypeToucheDeValidation;
using vsm::vcl::TMouseButton;

namespace {

struct TPas {
    TV Touche;
    bool Continuer = true;
};

// Columns of 50 pixels (51 with their line), rows of 20; the edit procedure
// closes each entry with the next scripted key and records the cell.
class EditionEnPlace : public ::testing::Test {
protected:
    static void SetUpTestSuite() { essai::AssurerApplicationGraphique(); }
    void SetUp() override {
        L.SetBounds(0, 0, 600, 300);
        auto edition = [this](TTevStringList* AListe, int32_t ACol, int32_t ARow, TV& ATouche, bool& AContinuer) {
            EXPECT_TRUE(AListe->EditionEnCours());
            EXPECT_TRUE(EditionListeEnCours);
            Cellules.push_back({ACol, ARow});
            if (Script.empty()) {
                AContinuer = false;
                return;
            }
            const TPas pas = Script.front();
            Script.pop_front();
            ATouche = pas.Touche;
            AContinuer = pas.Continuer;
        };
        L.AjouterColonne(QStringLiteral("A"), 50, {});
        L.AjouterColonne(QStringLiteral("B"), 50, {}, edition);
        L.AjouterColonne(QStringLiteral("C"), 50, {}, edition);
        L.SetFixedCols(0);
        L.Initialiser();
        L.SurTerminerEdition = [this](vcl::TCustomControl*) { ++Fins; };
    }
    void DoubleClic(int32_t ACol, int32_t ARow) {
        L.PerformMouseDown(TMouseButton::mbLeft, vcl::ssLeft | vcl::ssDouble, 51 * ACol + 25, 20 * ARow + 10);
    }
    void Clic(int32_t ACol, int32_t ARow) {
        L.PerformMouseDown(TMouseButton::mbLeft, vcl::ssLeft, 51 * ACol + 25, 20 * ARow + 10);
        L.PerformMouseUp(TMouseButton::mbLeft, 0, 51 * ACol + 25, 20 * ARow + 10);
    }

    TTevStringList L;
    std::deque<TPas> Script;
    std::vector<TListCoord> Cellules;
    int Fins = 0;
};

TEST_F(EditionEnPlace, TabulationPasseALaColonneEditableSuivantePuisTermine) {
    L.SetRowCount(5);
    L.SetTevOptions({TTevOption::AvecModification});
    Script = {{TV::tvTabulationAvant}, {TV::tvTabulationAvant}};
    DoubleClic(1, 2);
    EXPECT_EQ(Cellules, (std::vector<TListCoord>{{1, 2}, {2, 2}}));
    EXPECT_EQ(Fins, 1);
    EXPECT_EQ(L.ModeInteraction(), 0);
    EXPECT_FALSE(L.Options().Contient(TListOption::goEditing));
    EXPECT_FALSE(L.EditionEnCours());
    EXPECT_FALSE(EditionListeEnCours);
    EXPECT_EQ(L.CelluleEditee(), CelluleAucune);
}

struct TCasFin {
    const char* Nom;
    TListCoord Depart;
    TV Touche;
    std::vector<TListCoord> Attendues;
};

TEST_F(EditionEnPlace, LesBordsDeLaGrilleTerminentLaBoucle) {
    const TCasFin cas[] = {
        {"Entrée sur la dernière ligne", {1, 4}, TV::tvRetour, {{1, 4}}},
        {"Entrée ailleurs descend", {1, 3}, TV::tvRetour, {{1, 3}, {1, 4}}},
        {"Maj+Tab dans la première colonne éditable", {1, 2}, TV::tvTabulationArriere, {{1, 2}}},
        {"Haut sur la première ligne", {2, 1}, TV::tvFlecheHaut, {{2, 1}}},
        {"Gauche depuis C revient à B", {2, 1}, TV::tvFlecheGauche, {{2, 1}, {1, 1}}},
    };
    L.SetRowCount(5);
    L.SetTevOptions({TTevOption::AvecModification});
    for (const TCasFin& c : cas) {
        SCOPED_TRACE(c.Nom);
        Cellules.clear();
        Fins = 0;
        Script = {{c.Touche}};
        DoubleClic(c.Depart.X, c.Depart.Y);
        EXPECT_EQ(Cellules, c.Attendues);
        EXPECT_EQ(Fins, 1);
        EXPECT_EQ(L.Courant().Y, c.Attendues.back().Y);
    }
}

TEST_F(EditionEnPlace, UneColonneNonEditableNOuvreRien) {
    L.SetRowCount(5);
    L.SetTevOptions({TTevOption::AvecModification});
    DoubleClic(0, 2);
    EXPECT_TRUE(Cellules.empty());
    EXPECT_EQ(Fins, 0);
    EXPECT_EQ(L.ModeInteraction(), 0);
}

TEST_F(EditionEnPlace, LeDecalageDuProprietaireChoisitLaCelluleSuivante) {
    L.SetRowCount(6);
    L.SetTevOptions({TTevOption::AvecModification});
    L.SurContinuerEdition = [](vcl::TCustomControl*, const TListCoord&, TV, TListCoord& AOffset) { AOffset = {1, 2}; };
    Script = {{TV::tvRetour}, {TV::tvRetour}};
    DoubleClic(1, 1);
    EXPECT_EQ(Cellules, (std::vector<TListCoord>{{1, 1}, {2, 3}}));
    EXPECT_EQ(L.LigneSelectionnee(1), 3u);
}

TEST_F(EditionEnPlace, UnEchecDeLaProcedureRemetLesDrapeaux) {
    L.SetRowCount(5);
    L.SetTevOptions({TTevOption::AvecModification});
    L.ColParNum(2)->SetEditable(true);
    static_cast<TInfoColonneCallbacks*>(L.ColParNum(2))
        ->SetDrawCellEdition([](TTevStringList*, int32_t, int32_t, TV&, bool&) { throw std::runtime_error("x"); });
    EXPECT_THROW(L.PerformMouseDown(TMouseButton::mbLeft, vcl::ssLeft | vcl::ssDouble, 51 + 25, 30),
                 std::runtime_error);
    EXPECT_FALSE(L.EditionEnCours());
    EXPECT_FALSE(EditionListeEnCours);
    EXPECT_EQ(L.CelluleEditee(), CelluleAucune);
}

TEST_F(EditionEnPlace, UneCreationSuitLOrdreDEdition) {
    L.SetFixedRows(2);
    L.SetRowCount(4);
    L.SetTevOptions({TTevOption::AvecCreation});
    static_cast<TInfoColonneCallbacks*>(L.ColParNum(1))
        ->SetDrawCellEdition(static_cast<TInfoColonneCallbacks*>(L.ColParNum(2))->ProcedureEdition);
    L.SetOrdreEdition(2, 1);
    L.SetOrdreEdition(1, 2);
    int creations = 0;
    L.SurTerminerCreation = [&](vcl::TCustomControl*) { return ++creations < 2; };
    Script = {{TV::tvRetour}, {TV::tvRetour}, {TV::tvRetour}, {TV::tvRetour}, {TV::tvRetour}, {TV::tvRetour}};
    Clic(0, 1);
    EXPECT_EQ(Cellules, (std::vector<TListCoord>{{1, 1}, {0, 1}, {2, 1}, {1, 1}, {0, 1}, {2, 1}}));
    EXPECT_EQ(creations, 2);
    EXPECT_EQ(Fins, 1);
    EXPECT_EQ(L.ModeInteraction(), 0);
    EXPECT_TRUE(L.Options().Contient(TListOption::goRangeSelect));
}

TEST_F(EditionEnPlace, UneColonneMasqueeEstSauteeEnCreation) {
    L.SetFixedRows(2);
    L.SetRowCount(4);
    L.SetTevOptions({TTevOption::AvecCreation});
    L.SetColVisibleParNom(QStringLiteral("B"), false);
    L.SurTerminerCreation = [](vcl::TCustomControl*) { return false; };
    Script = {{TV::tvRetour}};
    Clic(0, 1);
    // C is now displayed as grid column 1.
    EXPECT_EQ(Cellules, (std::vector<TListCoord>{{1, 1}}));
}

TEST_F(EditionEnPlace, UnDecalageNulSurUneColonneSauteeNeBouclePas) {
    L.SetFixedRows(2);
    L.SetRowCount(4);
    L.SetTevOptions({TTevOption::AvecCreation});
    L.SurContinuerEdition = [](vcl::TCustomControl*, const TListCoord&, TV, TListCoord& AOffset) { AOffset = {0, 0}; };
    Clic(0, 1);
    EXPECT_TRUE(Cellules.empty());
    EXPECT_EQ(Fins, 1);
}

TEST_F(EditionEnPlace, SansDescripteurLeProprietaireReprendLaCreation) {
    TTevStringList nue;
    nue.SetBounds(0, 0, 300, 200);
    nue.SetFixedRows(2);
    nue.SetTevOptions({TTevOption::AvecCreation});
    nue.PerformMouseDown(TMouseButton::mbLeft, vcl::ssLeft, 80, 30);
    EXPECT_EQ(nue.ModeInteraction(), cModeCreation);
    EXPECT_TRUE(nue.Options().Contient(TListOption::goEditing));
}

} // namespace
