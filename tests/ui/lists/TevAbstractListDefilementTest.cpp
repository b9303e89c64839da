#include "ui/lists/TevAbstractList.h"

#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"
#include "tests/ui/lists/ListeEssai.h"

#include <gtest/gtest.h>

using namespace vsm;
using namespace vsm::vcl;
using vsm::essai::TListeEssai;

namespace {

class Defilement : public ::testing::Test {
protected:
    static void SetUpTestSuite() { essai::AssurerApplicationGraphique(); }
    // 10 columns, 50 rows, on screen.
    void SetUp() override {
        L.SetColCount(10);
        L.SetRowCount(50);
        L.SetBounds(0, 0, 400, 250);
        L.Show();
        L.Journal.clear();
        L.Defilements.clear();
    }
    TListCoord Max() const { return L.CalculerHautGaucheMax({L.ColCount() - 1, L.RowCount() - 1}); }
    TListeEssai L;
};

TEST_F(Defilement, UneLigneDefileLesPixelsDeSaHauteurEtDeSaLigne) {
    const InfosDessin i = L.CalculerInfosDessin();
    const int invalidations = L.Invalidations;
    L.SetTopRow(2);
    ASSERT_EQ(L.Defilements.size(), 1u);
    EXPECT_EQ(L.Defilements[0].Dx, 0);
    EXPECT_EQ(L.Defilements[0].Dy, -20);
    EXPECT_EQ(L.Defilements[0].Zone, (TRect{0, 20, i.DebutFixesDroite, L.ClientHeight()}));
    EXPECT_EQ(L.Invalidations, invalidations);
    EXPECT_EQ(L.Journal, (std::vector<QString>{QStringLiteral("avant 1,1 -> 1,2"), QStringLiteral("change")}));
    EXPECT_EQ(L.GetScrollPos(SB_VERT), MulDiv(1, 32767, Max().Y - 1));

    // Back up by one, and sideways by one column with its line.
    L.SetTopRow(1);
    EXPECT_EQ(L.Defilements.back().Dy, 20);
    L.SetLeftCol(2);
    EXPECT_EQ(L.Defilements.back().Dx, -65);
    EXPECT_EQ(L.Defilements.back().Zone, (TRect{65, 0, i.DebutFixesDroite, L.ClientHeight()}));
    L.DeplacerHautGauche(3, 2);
    ASSERT_EQ(L.Defilements.size(), 6u); // titles, fixed column and data apart
    EXPECT_EQ(L.Defilements[3].Zone, (TRect{65, 0, i.DebutFixesDroite, 20}));
    EXPECT_EQ(L.Defilements[4].Zone, (TRect{0, 20, 65, L.ClientHeight()}));
    EXPECT_EQ(L.Defilements[5].Dx, -65);
    EXPECT_EQ(L.Defilements[5].Dy, -20);
}

TEST_F(Defilement, UnGrandSautRedessineTout) {
    const int invalidations = L.Invalidations;
    L.SetTopRow(40);
    EXPECT_TRUE(L.Defilements.empty());
    EXPECT_GT(L.Invalidations, invalidations);
    EXPECT_EQ(L.Journal.back(), QStringLiteral("change"));
}

TEST_F(Defilement, UneColonneUniqueDefileEnPixels) {
    TListeEssai l;
    std::vector<int32_t> decalages;
    l.SurDecalageColonne = [&](TCustomControl*, int32_t d) { decalages.push_back(d); };
    l.SetScrollBars(TScrollStyle::ssHorizontal);
    l.SetColCount(1);
    l.SetColWidths(0, 500);
    l.SetBounds(0, 0, 304, 200);
    l.Show();
    ASSERT_EQ(l.ClientWidth(), 300);
    int mini = -1, maxi = -1;
    l.GetScrollRange(SB_HORZ, mini, maxi);
    EXPECT_EQ(maxi, 200);

    struct Cas {
        int code, position, attendu;
    };
    const int zero = l.Canvas().TextWidth(QStringLiteral("0"));
    const Cas cas[] = {
        {SB_THUMBPOSITION, 250, 200}, {SB_TOP, 0, 0},
        {SB_BOTTOM, 0, 200},          {SB_PAGEUP, 0, 0},
        {SB_LINEDOWN, 0, zero},       {SB_THUMBTRACK, 120, 120},
        {SB_PAGEDOWN, 0, 200},        {SB_LINEUP, 0, 200 - zero},
    };
    for (const Cas& c : cas) {
        l.ModifierAscenseur(SB_HORZ, c.code, c.position);
        EXPECT_EQ(l.DecalageColonne(), c.attendu) << c.code;
        EXPECT_EQ(l.GetScrollPos(SB_HORZ), c.attendu);
    }
    EXPECT_EQ(decalages.back(), 200 - zero);
    const size_t n = decalages.size();
    l.ModifierAscenseur(SB_HORZ, SB_LINEUP, 0);
    l.ModifierAscenseur(SB_HORZ, SB_TOP, 0);
    l.ModifierAscenseur(SB_HORZ, SB_TOP, 0); // no change: no notification
    EXPECT_EQ(decalages.size(), n + 2);

    // Without thumb tracking, the thumb moves the view only when released.
    l.SetOptions({});
    l.ModifierAscenseur(SB_HORZ, SB_THUMBTRACK, 90);
    EXPECT_EQ(l.DecalageColonne(), 0);
}

TEST_F(Defilement, ToutesLesLignesVisiblesCachentLaBarreEtRamenentLeHaut) {
    TListeEssai l;
    l.SetBounds(0, 0, 400, 300);
    l.Show();
    l.SetTopRow(3);
    l.SetBounds(0, 0, 400, 301);
    EXPECT_EQ(l.TopRow(), 1);
    int mini = -1, maxi = -1;
    l.GetScrollRange(SB_VERT, mini, maxi);
    EXPECT_EQ(mini, 0);
    EXPECT_EQ(maxi, 0);
    EXPECT_FALSE(l.AscenseurVisible(SB_VERT));
    EXPECT_EQ(l.ScrollBarsVisibles(), 0);

    // More rows than fit: the bar comes back.
    l.SetRowCount(40);
    EXPECT_TRUE(l.AscenseurVisible(SB_VERT));
    EXPECT_EQ(l.ScrollBarsVisibles(), 2);
    l.SetColCount(30);
    EXPECT_EQ(l.ScrollBarsVisibles(), 3);
}

TEST_F(Defilement, RequetesDeLaBarreVerticale) {
    const int max = Max().Y;
    struct Cas {
        int code, position, attendu;
    };
    const Cas cas[] = {
        {SB_LINEDOWN, 0, 2},   {SB_LINEUP, 0, 1},    {SB_LINEUP, 0, 1},
        {SB_BOTTOM, 0, max},   {SB_TOP, 0, 1},       {SB_THUMBPOSITION, 32767, max},
        {SB_THUMBTRACK, 0, 1}, {SB_ENDSCROLL, 0, 1},
    };
    for (const Cas& c : cas) {
        L.PerformScroll(SB_VERT, c.code, c.position);
        EXPECT_EQ(L.TopRow(), c.attendu) << c.code;
    }
    L.PerformScroll(SB_VERT, SB_PAGEDOWN, 0);
    const int page = L.TopRow() - 1;
    EXPECT_GT(page, 1);
    L.PerformScroll(SB_VERT, SB_PAGEUP, 0);
    EXPECT_EQ(L.TopRow(), 1);
    L.PerformScroll(SB_VERT, SB_BOTTOM, 0);
    EXPECT_EQ(L.GetScrollPos(SB_VERT), 32767);
}

TEST_F(Defilement, LaRouletteDefileDUneLigneParCran) {
    EXPECT_TRUE(L.PerformMouseWheel(0, -WHEEL_DELTA, {}));
    EXPECT_EQ(L.TopRow(), 2);
    EXPECT_TRUE(L.PerformMouseWheel(0, -2 * WHEEL_DELTA, {}));
    EXPECT_EQ(L.TopRow(), 4);
    EXPECT_EQ(L.Courant(), (TListCoord{1, 1})); // the current cell stays
    EXPECT_TRUE(L.PerformMouseWheel(0, 5 * WHEEL_DELTA, {}));
    EXPECT_EQ(L.TopRow(), 1);
    // The owner's wheel event goes first.
    L.OnMouseWheelDown = [](TCustomControl*, TShiftState, TPoint, bool& traite) { traite = true; };
    EXPECT_TRUE(L.PerformMouseWheel(0, -WHEEL_DELTA, {}));
    EXPECT_EQ(L.TopRow(), 1);
}

TEST_F(Defilement, PendantUneEditionNiBarresNiRoulette) {
    L.SetEditionEnCours(true);
    L.PerformScroll(SB_VERT, SB_LINEDOWN, 0);
    L.PerformScroll(SB_HORZ, SB_LINEDOWN, 0);
    EXPECT_FALSE(L.PerformMouseWheel(0, -WHEEL_DELTA, {}));
    EXPECT_EQ(L.HautGauche(), (TListCoord{1, 1}));
    EXPECT_TRUE(L.Journal.empty());
}

TEST_F(Defilement, RendreLaSelectionVisible) {
    L.SetTopRow(10);
    const int derniere = L.CalculerInfosDessin().DerniereLigneVisible;
    L.Selection().Add({5, 12}); // the second is visible: nothing moves
    L.RendreSelectionVisible();
    EXPECT_EQ(L.TopRow(), 10);

    L.Selection().Clear();
    L.Selection().Add({5});
    L.RendreSelectionVisible();
    EXPECT_EQ(L.TopRow(), 5);

    L.Selection().Clear();
    L.Selection().Add(uint32_t(45));
    L.RendreSelectionVisible();
    EXPECT_EQ(L.CalculerInfosDessin().DerniereLigneVisible, 45);
    EXPECT_GT(L.TopRow(), derniere - 10);

    L.Selection().Clear();
    const TListCoord avant = L.HautGauche();
    L.RendreSelectionVisible();
    EXPECT_EQ(L.HautGauche(), avant);
}

TEST_F(Defilement, AmenerDansVue) {
    L.SetTopRow(10);
    L.Journal.clear();
    L.SetTevOptions({TTevOption::AvecCreation});
    L.AmenerDansVue({1, 9}); // just above the view under a creation line: stays
    EXPECT_EQ(L.TopRow(), 10);
    EXPECT_TRUE(L.Journal.empty());
    L.AmenerDansVue({1, 8});
    EXPECT_EQ(L.TopRow(), 8);

    L.SetTevOptions({});
    L.SetTopRow(10);
    L.AmenerDansVue({1, 9});
    EXPECT_EQ(L.TopRow(), 9);

    L.AmenerDansVue({9, 9});
    const InfosDessin i = L.CalculerInfosDessin();
    EXPECT_EQ(i.DerniereColonneVisible, 9);
    L.AmenerDansVue({0, 0}); // raised to the first scrollable cell
    EXPECT_EQ(L.HautGauche(), (TListCoord{1, 1}));
}

} // namespace
