#include "ui/lists/TevAbstractList.h"

#include "platform/rtl/DateTime.h"
#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vsm;
using vsm::vcl::TShiftState;

namespace {

std::vector<uint32_t> Lignes(const TypeEnsembleCardinal& AEnsemble) {
    std::vector<uint32_t> v;
    for (uint32_t l : AEnsemble)
        v.push_back(l);
    return v;
}

TypeEnsembleCardinal Ensemble(const std::vector<uint32_t>& ALignes) {
    TypeEnsembleCardinal e;
    for (uint32_t l : ALignes)
        e.Add(l);
    return e;
}

// 20 rows (19 lines) in 320 x 200 without a window: nine lines in view.
class Selection : public ::testing::Test {
protected:
    static void SetUpTestSuite() { essai::AssurerApplicationGraphique(); }
    void SetUp() override {
        L.SetBounds(0, 0, 320, 200);
        L.SetRowCount(20);
        L.SurSelection = [this](vcl::TCustomControl*) { ++Notifications; };
    }
    void Choisir(const std::vector<uint32_t>& ALignes) {
        L.SetSelectionLignes(Ensemble(ALignes));
        Notifications = 0;
    }
    TTevDrawAbstractList L;
    int Notifications = 0;
};

TEST_F(Selection, LesTouchesDeplacentLaSelectionDepuisLaPremiereLigneChoisie) {
    struct Cas {
        const char* nom;
        std::vector<uint32_t> avant;
        uint16_t touche;
        std::vector<uint32_t> apres;
        int32_t topRow;
        int notifications;
    };
    const Cas cas[] = {
        {"bas depuis la premiere choisie", {3, 5, 9}, vcl::VK_DOWN, {4}, 1, 1},
        {"haut sur la premiere ligne", {1}, vcl::VK_UP, {1}, 1, 0},
        {"bas sans selection prend la ligne courante", {}, vcl::VK_DOWN, {1}, 1, 1},
        {"haut", {5}, vcl::VK_UP, {4}, 1, 1},
        {"fin amene la derniere ligne en bas", {2}, vcl::VK_END, {19}, 11, 1},
        {"debut", {12}, vcl::VK_HOME, {1}, 1, 1},
        {"page suivante", {1}, vcl::VK_NEXT, {10}, 10, 1},
        {"page precedente bornee", {4}, vcl::VK_PRIOR, {1}, 1, 1},
        {"gauche ne fait rien", {4}, vcl::VK_LEFT, {4}, 1, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        L.SetTopRow(1);
        L.DeplacerCourant(1, 1, true);
        Choisir(c.avant);
        L.PerformKeyDown(c.touche, 0);
        EXPECT_EQ(Lignes(L.LignesSelectionnees()), c.apres);
        EXPECT_EQ(L.TopRow(), c.topRow);
        EXPECT_EQ(Notifications, c.notifications);
    }
}

TEST_F(Selection, LaToucheSupprimerDemandeLaPermission) {
    int suppressions = 0;
    L.SurSuppression = [&](vcl::TCustomControl*) { ++suppressions; };
    L.SetTevOptions({TTevOption::AvecSuppression});
    Choisir({});
    L.PerformKeyDown(vcl::VK_DELETE, 0);
    EXPECT_EQ(suppressions, 0);

    TListCoord demandee{};
    L.SurRequeteSuppression = [&](vcl::TCustomControl*, const TListCoord& c) {
        demandee = c;
        return false;
    };
    Choisir({4, 6});
    L.PerformKeyDown(vcl::VK_DELETE, 0);
    EXPECT_EQ(suppressions, 0);
    EXPECT_EQ(demandee, (TListCoord{1, 4}));
    L.SurRequeteSuppression = nullptr;
    L.PerformKeyDown(vcl::VK_DELETE, 0);
    EXPECT_EQ(suppressions, 1);
    // Without the option nothing is deleted.
    L.SetTevOptions({});
    L.PerformKeyDown(vcl::VK_DELETE, 0);
    EXPECT_EQ(suppressions, 1);
}

TEST_F(Selection, ClicsAvecMajusculeEtControle) {
    // Shift+click extends from the nearest end and replaces the set.
    Choisir({2, 4});
    L.EtendreSelection({1, 7});
    EXPECT_EQ(Lignes(L.LignesSelectionnees()), (std::vector<uint32_t>{2, 3, 4, 5, 6, 7}));
    Choisir({2, 4});
    L.EtendreSelection({1, 3}); // below the largest: from it to the largest, line 2 leaves
    EXPECT_EQ(Lignes(L.LignesSelectionnees()), (std::vector<uint32_t>{3, 4}));
    L.EtendreSelection({1, 4}); // already selected: nothing
    EXPECT_EQ(Lignes(L.LignesSelectionnees()), (std::vector<uint32_t>{3, 4}));
    Choisir({});
    L.EtendreSelection({1, 3});
    EXPECT_EQ(Notifications, 0);

    // Ctrl+click toggles one line and keeps the others.
    Choisir({2, 4});
    L.BasculerLigne({1, 4});
    EXPECT_EQ(Lignes(L.LignesSelectionnees()), (std::vector<uint32_t>{2}));
    L.BasculerLigne({1, 9});
    EXPECT_EQ(Lignes(L.LignesSelectionnees()), (std::vector<uint32_t>{2, 9}));
    EXPECT_EQ(Notifications, 2);

    // A line the owner refuses does not enter.
    L.SurRequeteSelection = [](vcl::TCustomControl*, const TListCoord& c) { return c.Y != 5; };
    Choisir({2});
    L.EtendreSelection({1, 6});
    EXPECT_EQ(Lignes(L.LignesSelectionnees()), (std::vector<uint32_t>{2, 3, 4, 6}));
    L.SurRequeteSelection = nullptr;

    // Under SansSelection nothing is ever added.
    L.SetTevOptions({TTevOption::SansSelection});
    Choisir({});
    L.BasculerLigne({1, 3});
    L.SelectionnerLigne({1, 3});
    EXPECT_EQ(L.NombreLignesSelectionnees(), 0);
}

TEST_F(Selection, LaCelluleCouranteResteDansLaGrilleEtDemandeLaPermission) {
    try {
        L.DeplacerCourant(5, 1, true);
        ADD_FAILURE() << "no failure";
    } catch (const EInvalidListOperation& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Indice de grille hors limites"));
    }
    int clics = 0;
    L.OnClick = [&](vcl::TCustomControl*) { ++clics; };
    L.DeplacerCourantEtCliquer(2, 3, false); // goRangeSelect: the anchor stays
    EXPECT_EQ(L.Courant(), (TListCoord{2, 3}));
    EXPECT_EQ(L.Ancre(), (TListCoord{1, 1}));
    EXPECT_EQ(clics, 1);
    L.OnSelectCell = [](vcl::TCustomControl*, int32_t, int32_t, bool& APeut) { APeut = false; };
    L.DeplacerCourant(3, 4, true);
    EXPECT_EQ(L.Courant(), (TListCoord{2, 3}));
}

TEST_F(Selection, LaRechercheIncrementaleCumuleLesTouchesDUneSeconde) {
    double maintenant = 46000.5;
    TPorteeHorloge horloge([&maintenant] { return maintenant; });
    L.Initialiser();
    std::vector<QString> recherches;
    L.SurParseur = [&](vcl::TCustomControl*, const QString& t) {
        recherches.push_back(t);
        return t == QStringLiteral("du") ? 6 : -1;
    };
    const double demiSeconde = 0.5 / 86400;
    maintenant += demiSeconde;
    L.PerformKeyPress(QLatin1Char('d'));
    maintenant += demiSeconde;
    L.PerformKeyPress(QLatin1Char('u'));
    EXPECT_EQ(recherches, (std::vector<QString>{QStringLiteral("d"), QStringLiteral("du")}));
    EXPECT_EQ(Lignes(L.LignesSelectionnees()), (std::vector<uint32_t>{6}));

    recherches.clear();
    maintenant += 2 * 2 * demiSeconde;
    L.PerformKeyPress(QLatin1Char('d'));
    maintenant += 4 * demiSeconde;
    L.PerformKeyPress(QLatin1Char('u'));
    L.PerformKeyPress(QChar(vcl::VK_BACK));
    L.PerformKeyPress(QLatin1Char('*')); // punctuation counts as well
    EXPECT_EQ(recherches,
              (std::vector<QString>{QStringLiteral("d"), QStringLiteral("u"), QString(), QStringLiteral("*")}));
    // Not found: the selection stays.
    EXPECT_EQ(Lignes(L.LignesSelectionnees()), (std::vector<uint32_t>{6}));
}

TEST_F(Selection, EntreeEstAvaleeEnModeEdition) {
    QChar c(vcl::VK_RETURN);
    L.PerformKeyPress(c);
    L.SetTevOptions({TTevOption::AvecModification});
    L.OnKeyPress = [](vcl::TCustomControl*, QChar&) {};
    EXPECT_EQ(L.DemandesDialogue(), vcl::DLGC_WANTARROWS);
    L.SetOptions({TListOption::goTabs, TListOption::goEditing});
    EXPECT_EQ(L.DemandesDialogue(), vcl::DLGC_WANTARROWS | vcl::DLGC_WANTTAB | vcl::DLGC_WANTCHARS);
}

class MenuEssai : public vcl::TPopupMenu {
public:
    std::vector<vcl::TPoint> Ouvertures;
    void Popup(int AX, int AY) override { Ouvertures.push_back({AX, AY}); }
};

TEST_F(Selection, LeMenuNeSOuvreQueSurUneLigneChoisie) {
    MenuEssai menu;
    L.PopupMenu = &menu;
    Choisir({2});
    L.PerformContextPopup({100, 30}); // line 1
    EXPECT_TRUE(menu.Ouvertures.empty());
    L.PerformContextPopup({-1, -1}); // the keyboard
    EXPECT_TRUE(menu.Ouvertures.empty());
    L.PerformContextPopup({100, 50}); // line 2
    ASSERT_EQ(menu.Ouvertures.size(), 1u);
    EXPECT_EQ(menu.Ouvertures[0], L.ClientToScreen({100, 50}));
    EXPECT_EQ(menu.PopupComponent, &L);
}

} // namespace
