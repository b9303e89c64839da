#include "ui/lists/TevAbstractList.h"

#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vsm;
using vsm::vcl::TMouseButton;
using vsm::vcl::TPoint;

namespace {

std::vector<uint32_t> Lignes(const TypeEnsembleCardinal& AEnsemble) {
    std::vector<uint32_t> v;
    for (uint32_t l : AEnsemble)
        v.push_back(l);
    return v;
}

// 8 columns of 65 pixels with their line, 20 rows of 20, in 600 x 200 without
// a window: screen and client points differ by the bounds' corner (0, 0).
class Souris : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        essai::AssurerApplicationGraphique();
        vcl::UtiliserMinuteriesVirtuelles(true);
    }
    static void TearDownTestSuite() { vcl::UtiliserMinuteriesVirtuelles(false); }
    void SetUp() override {
        L.SetBounds(0, 0, 600, 200);
        L.SetColCount(8);
        L.SetRowCount(20);
        L.SurSuppression = [this](vcl::TCustomControl*) { ++Suppressions; };
        L.OnClick = [this](vcl::TCustomControl*) { ++Clics; };
        vcl::PoserPositionCurseur([this] { return Curseur; });
    }
    void TearDown() override {
        vcl::PoserPositionCurseur(nullptr);
        L.DetruireFenetreInfo();
    }
    // The middle of a cell of a data row.
    static TPoint Ligne(int32_t ARow) { return {100, 20 * ARow + 10}; }

    TTevDrawAbstractList L;
    int Suppressions = 0;
    int Clics = 0;
    TPoint Curseur{1000, 1000};
};

TEST_F(Souris, UnClicBrefSelectionneSansRienSupprimer) {
    L.SetTevOptions({TTevOption::AvecSuppression});
    const TPoint p = Ligne(3);
    L.PerformMouseDown(TMouseButton::mbLeft, vcl::ssLeft, p.X, p.Y);
    EXPECT_EQ(L.ModeInteraction(), cModeGlisserSuppression);
    vcl::AvancerMinuteries(300);
    L.PerformMouseUp(TMouseButton::mbLeft, 0, p.X, p.Y);
    vcl::AvancerMinuteries(1000);
    EXPECT_EQ(Lignes(L.LignesSelectionnees()), std::vector<uint32_t>{3});
    EXPECT_FALSE(L.FantomeAffiche());
    EXPECT_EQ(Suppressions, 0);
    EXPECT_EQ(Clics, 1);
}

TEST_F(Souris, GlisserDesLignesHorsDeLaListeLesSupprime) {
    struct Cas {
        const char* nom;
        bool attendre;  // hold still for the delay, else move 6 pixels
        TPoint curseur; // where the pointer is when the window shows
        TColor fond;
        TPoint lacher;
        int suppressions;
    };
    const Cas cas[] = {
        {"tenu puis lache dedans", true, {1000, 1000}, 0x0000FF, {100, 100}, 0},
        {"tire puis lache dehors", false, {1000, 1000}, 0x0000FF, {700, 100}, 1},
        {"pointeur encore dans la liste", true, {100, 70}, 0x800000, {-5, 50}, 1},
    };
    L.SetTevOptions({TTevOption::AvecSuppression});
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Suppressions = 0;
        Curseur = c.curseur;
        const TPoint p = Ligne(3);
        L.PerformMouseDown(TMouseButton::mbLeft, vcl::ssLeft, p.X, p.Y);
        if (c.attendre)
            vcl::AvancerMinuteries(400);
        else
            L.PerformMouseMove(vcl::ssLeft, p.X, p.Y + 6);
        ASSERT_TRUE(L.FantomeAffiche());
        ASSERT_NE(L.FenetreInfo(), nullptr);
        EXPECT_EQ(L.FenetreInfo()->Color, c.fond);
        EXPECT_EQ(L.FenetreInfo()->Font().Color, clWhite);
        L.PerformMouseUp(TMouseButton::mbLeft, 0, c.lacher.X, c.lacher.Y);
        EXPECT_FALSE(L.FantomeAffiche());
        EXPECT_EQ(L.FenetreInfo(), nullptr);
        EXPECT_EQ(Suppressions, c.suppressions);
        EXPECT_EQ(L.ModeInteraction(), 0);
    }

    // A line the owner will not delete gives no drag window.
    L.SurRequeteSuppression = [](vcl::TCustomControl*, const TListCoord&) { return false; };
    L.PerformMouseDown(TMouseButton::mbLeft, vcl::ssLeft, 100, 70);
    vcl::AvancerMinuteries(400);
    EXPECT_FALSE(L.FantomeAffiche());
}

TEST_F(Souris, ControleAltSansDeplacementNeFaitQueLeClic) {
    L.SetSelectionLignes(TypeEnsembleCardinal{2});
    const TPoint p = Ligne(5);
    L.PerformMouseDown(TMouseButton::mbLeft, vcl::ssLeft | vcl::ssCtrl | vcl::ssAlt, p.X, p.Y);
    EXPECT_EQ(L.ModeInteraction(), 0);
    EXPECT_EQ(Clics, 1);
    EXPECT_EQ(Lignes(L.LignesSelectionnees()), std::vector<uint32_t>{2});
    vcl::AvancerMinuteries(1000);
    EXPECT_FALSE(L.FantomeAffiche());

    // With moves the lines are dragged and dropped on the owner.
    std::vector<TPoint> depots;
    L.SurDeplacement = [&](vcl::TCustomControl*, TMouseButton, vcl::TShiftState, int32_t x, int32_t y) {
        depots.push_back({x, y});
    };
    L.SetTevOptions({TTevOption::AvecMultiSelec, TTevOption::AvecDeplacement});
    L.PerformMouseDown(TMouseButton::mbLeft, vcl::ssLeft | vcl::ssCtrl | vcl::ssAlt, p.X, p.Y);
    vcl::AvancerMinuteries(10);
    ASSERT_TRUE(L.FantomeAffiche());
    EXPECT_EQ(L.FenetreInfo()->Color, 0x008000);
    L.PerformMouseUp(TMouseButton::mbLeft, 0, 120, 150);
    EXPECT_EQ(depots, (std::vector<TPoint>{{120, 150}}));
}

TEST_F(Souris, MajusculeEtControleChangentLaSelection) {
    L.SetSelectionLignes(TypeEnsembleCardinal{2, 4});
    const TPoint p7 = Ligne(7);
    L.PerformMouseDown(TMouseButton::mbLeft, vcl::ssLeft | vcl::ssShift, p7.X, p7.Y);
    EXPECT_EQ(Lignes(L.LignesSelectionnees()), (std::vector<uint32_t>{2, 3, 4, 5, 6, 7}));
    const TPoint p4 = Ligne(4);
    L.PerformMouseDown(TMouseButton::mbLeft, vcl::ssLeft | vcl::ssCtrl, p4.X, p4.Y);
    EXPECT_EQ(Lignes(L.LignesSelectionnees()), (std::vector<uint32_t>{2, 3, 5, 6, 7}));
    const TPoint p1 = Ligne(1);
    L.PerformMouseDown(TMouseButton::mbLeft, vcl::ssLeft, p1.X, p1.Y);
    EXPECT_EQ(Lignes(L.LignesSelectionnees()), std::vector<uint32_t>{1});
}

TEST_F(Souris, RedimensionnerUneColonneParSonBord) {
    L.SetOptions({TListOption::goFixedVertLine, TListOption::goFixedHorzLine, TListOption::goVertLine,
                  TListOption::goHorzLine, TListOption::goColSizing});
    struct Cas {
        int32_t relache; // X of the pointer when released
        int32_t largeur;
    };
    // Column 1 covers 65 to 128 and its line 129; the boundary after it (130)
    // is grabbed from 127 to 134. Released at 66 it would be 1 pixel wide.
    const Cas cas[] = {{66, 64}, {67, 5}, {160, 95}, {129, 64}};
    for (const Cas& c : cas) {
        L.SetDefaultColWidth(64);
        L.PerformMouseDown(TMouseButton::mbLeft, vcl::ssLeft, 129, 5);
        ASSERT_EQ(L.EtatGrille(), TypeEtatGrille::egColSizing);
        EXPECT_EQ(L.ColonneRedimensionnee(), 1);
        L.PerformMouseMove(vcl::ssLeft, c.relache, 5);
        L.PerformMouseUp(TMouseButton::mbLeft, 0, c.relache, 5);
        EXPECT_EQ(L.EtatGrille(), TypeEtatGrille::egAucun);
        EXPECT_EQ(L.ColWidths(1), c.largeur) << c.relache;
    }
    // Away from a boundary, or in a data row, nothing is sized.
    L.PerformMouseDown(TMouseButton::mbLeft, vcl::ssLeft, 100, 5);
    EXPECT_EQ(L.EtatGrille(), TypeEtatGrille::egAucun);
    L.PerformMouseDown(TMouseButton::mbLeft, vcl::ssLeft, 129, 50);
    EXPECT_EQ(L.EtatGrille(), TypeEtatGrille::egAucun);
}

TEST_F(Souris, DeplacerUneColonneEmporteLaCelluleCourante) {
    L.SetOptions(
        {TListOption::goVertLine, TListOption::goHorzLine, TListOption::goColMoving, TListOption::goRangeSelect});
    L.SetColWidths(3, 70);
    L.DeplacerCourant(4, 2, true);
    std::vector<std::pair<int32_t, int32_t>> deplacements;
    L.OnColumnMoved = [&](vcl::TCustomControl*, int32_t a, int32_t b) { deplacements.push_back({a, b}); };
    // Column 3 starts at 195; column 5 runs from 330 to 395.
    L.PerformMouseDown(TMouseButton::mbLeft, vcl::ssLeft, 200, 5);
    ASSERT_EQ(L.EtatGrille(), TypeEtatGrille::egColMoving);
    L.PerformMouseMove(vcl::ssLeft, 340, 120);
    EXPECT_EQ(L.CibleDeplacement(), 5);
    L.PerformMouseUp(TMouseButton::mbLeft, 0, 340, 120);
    EXPECT_EQ(deplacements, (std::vector<std::pair<int32_t, int32_t>>{{3, 5}}));
    EXPECT_EQ(L.Courant(), (TListCoord{3, 2}));
    EXPECT_EQ(L.ColWidths(5), 70);
    EXPECT_EQ(L.ColWidths(3), 64);
}

TEST_F(Souris, UnClicDroitSurUneCelluleDeDonneesNeChangeRien) {
    L.SetShowTevHint(true);
    L.OnTevHint = [](vcl::TCustomControl*, int32_t, int32_t) { return QStringLiteral("titre"); };
    L.SetSelectionLignes(TypeEnsembleCardinal{2});
    const TPoint p = Ligne(5);
    L.PerformMouseDown(TMouseButton::mbRight, vcl::ssRight, p.X, p.Y);
    EXPECT_FALSE(L.BulleAffichee());
    EXPECT_EQ(L.FenetreInfo(), nullptr);
    EXPECT_EQ(Lignes(L.LignesSelectionnees()), std::vector<uint32_t>{2});
    EXPECT_EQ(Clics, 0);
}

// A list whose column titles carry hints.
class TListeTitres : public TTevDrawAbstractList {
protected:
    bool AvecBullesTitres() const override { return true; }
    QString HintColonneTitre(int32_t ACol) override { return ACol == 2 ? QStringLiteral("Moyenne") : QString(); }
};

TEST_F(Souris, UnClicDroitSurUnTitreMontreSaBulle) {
    TListeTitres t;
    t.SetBounds(0, 0, 600, 200);
    t.SetColCount(8);
    t.SetRowCount(20);
    t.ShowHint = true;
    t.PerformMouseDown(TMouseButton::mbRight, vcl::ssRight, 200, 5); // column 3: no hint
    EXPECT_FALSE(t.BulleAffichee());
    t.SetShowTevHint(true);
    t.PerformMouseDown(TMouseButton::mbRight, vcl::ssRight, 200, 5);
    EXPECT_FALSE(t.BulleAffichee());
    t.OnTevHint = [](vcl::TCustomControl*, int32_t c, int32_t) { return c == 3 ? QStringLiteral("Coef") : QString(); };
    t.PerformMouseDown(TMouseButton::mbRight, vcl::ssRight, 200, 5);
    ASSERT_TRUE(t.BulleAffichee());
    EXPECT_EQ(t.FenetreInfo()->Caption, QStringLiteral("Coef"));
    EXPECT_TRUE(t.FenetreInfo()->Bulle);
    EXPECT_EQ(t.FenetreInfo()->Color, 0xE1FFFF);
    EXPECT_FALSE(t.ShowHint); // the control's own hints are off meanwhile
    // A left press while the hint is up does nothing.
    t.PerformMouseDown(TMouseButton::mbLeft, vcl::ssLeft, 100, 70);
    EXPECT_EQ(t.NombreLignesSelectionnees(), 0);
    // The hint follows the pointer over the titles.
    t.PerformMouseMove(vcl::ssRight, 140, 5);
    EXPECT_EQ(t.FenetreInfo()->Caption, QStringLiteral("Moyenne"));
    t.PerformMouseUp(TMouseButton::mbRight, 0, 140, 5);
    EXPECT_FALSE(t.BulleAffichee());
    EXPECT_EQ(t.FenetreInfo(), nullptr);
    EXPECT_TRUE(t.ShowHint);
}

TEST_F(Souris, LaLigneDeCreationLanceLaCreation) {
    L.SetTevOptions({TTevOption::AvecCreation});
    L.SetSelectionLignes(TypeEnsembleCardinal{2});
    L.PerformMouseDown(TMouseButton::mbLeft, vcl::ssLeft, 100, 5);
    EXPECT_EQ(L.ModeInteraction(), cModeCreation);
    EXPECT_EQ(L.NombreLignesSelectionnees(), 0);
    EXPECT_TRUE(L.Options().Contient(TListOption::goEditing));
    EXPECT_EQ(L.Courant(), (TListCoord{1, 0}));
    EXPECT_EQ(Clics, 1);
}

} // namespace
