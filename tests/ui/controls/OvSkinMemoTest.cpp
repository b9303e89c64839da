#include "ui/controls/OvSkinMemo.h"

#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"

#include "platform/vcl/Menus.h"
#include "ui/controls/OvPopupMenu.h"
#include "ui/controls/OvbsSkinControles.h"

#include <QtGui/QClipboard>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

using namespace vsm;

namespace {

QString Lignes(int ANombre) {
    QStringList l;
    for (int i = 0; i < ANombre; ++i)
        l << QStringLiteral("ligne %1").arg(i + 1);
    return l.join(u'\n');
}

class Memo : public ::testing::Test {
protected:
    void SetUp() override {
        essai::AssurerApplicationGraphique();
        FHote.resize(300, 300);
        FMemo.SetParentWidget(&FHote);
        FMemo.SetBounds(0, 0, 200, 60);
        FBarre.SetParentWidget(&FHote);
        FBarre.SetBounds(200, 0, 16, 60);
        FMemo.Widget();
        FBarre.Widget();
        FHote.show();
        FAncien = vcl::TMenuPopup::PoserAfficheur([this](vcl::TMenuPopup& AMenu, vcl::TPoint APoint) {
            FOuvertures.push_back(APoint);
            FMenuOuvert = &AMenu;
            return nullptr;
        });
    }
    void TearDown() override { vcl::TMenuPopup::PoserAfficheur(FAncien); }

    // The enabled state of each item of the last context menu, by caption.
    std::map<QString, bool> Actifs() const {
        std::map<QString, bool> a;
        for (int i = 0; i < FMenuOuvert->Items().Count(); ++i) {
            const vcl::TMenuItem* item = FMenuOuvert->Items().Items(i);
            if (item->Caption != QStringLiteral("-"))
                a[item->Caption] = item->Enabled;
        }
        return a;
    }

    // The application exists before any widget of the fixture.
    bool FApplication = (essai::AssurerApplicationGraphique(), true);
    QWidget FHote;
    TOvSkinMemo FMemo;
    TOvbsSkinScrollBar FBarre;
    vcl::TMenuPopup::TAfficheurMenu FAncien;
    std::vector<vcl::TPoint> FOuvertures;
    vcl::TMenuPopup* FMenuOuvert = nullptr;
};

TEST_F(Memo, ScrollBarShowsOnlyWhenTheTextOverflows) {
    FMemo.SetVScrollBar(&FBarre);
    FMemo.SetText(Lignes(2));
    QApplication::processEvents();
    const int visibles = FMemo.LignesVisibles();
    ASSERT_GT(visibles, 2);
    EXPECT_FALSE(FBarre.Visible());
    EXPECT_EQ(FBarre.Max, 0);

    FMemo.SetText(Lignes(visibles + 5));
    QApplication::processEvents();
    EXPECT_TRUE(FBarre.Visible());
    EXPECT_EQ(FBarre.Max, FMemo.LineCount());
    EXPECT_EQ(FBarre.PageSize, visibles + 1);

    // The bar scrolls the memo, and the memo's scrolling moves the bar.
    FBarre.SetPosition(3);
    EXPECT_EQ(FMemo.TopLine(), 3);
    FMemo.SetTopLine(1);
    EXPECT_EQ(FBarre.Position, 1);

    // An invisible memo hides its bar.
    FMemo.Hide();
    FMemo.MAJScrollBar();
    EXPECT_FALSE(FBarre.Visible());
}

TEST_F(Memo, EachWheelMessageScrollsOneLine) {
    FMemo.SetText(Lignes(40));
    QApplication::processEvents();
    FMemo.SetTopLine(10);
    ASSERT_EQ(FMemo.TopLine(), 10);
    struct Cas {
        int Delta;
        int Ligne;
    } cas[] = {{120, 9}, {360, 8}, {-120, 9}, {-720, 10}, {1, 9}};
    for (const Cas& c : cas) {
        FMemo.WMMouseWheel(0, c.Delta);
        EXPECT_EQ(FMemo.TopLine(), c.Ligne) << c.Delta;
    }
}

TEST_F(Memo, ContextMenuFollowsSelectionAndReadOnly) {
    FMemo.SetText(QStringLiteral("un deux trois"));
    QGuiApplication::clipboard()->setText(QStringLiteral("presse-papiers"));
    TOvSkinPopupMenu* annonce = nullptr;
    FMemo.OnPopup = [&](TOvSkinPopupMenu* ASender) { annonce = ASender; };

    FMemo.SetSelection(0, 2);
    FMemo.PerformContextPopup({5, 5});
    ASSERT_EQ(FOuvertures.size(), 1u);
    EXPECT_EQ(FOuvertures[0], FMemo.ClientToScreen({5, 5}));
    EXPECT_EQ(annonce, FMemo.MenuContextuel());
    std::map<QString, bool> attendu{
        {QStringLiteral("Annuler"), false},  {QStringLiteral("Couper"), true},
        {QStringLiteral("Copier"), true},    {QStringLiteral("Coller"), true},
        {QStringLiteral("Supprimer"), true}, {QStringLiteral("Sélectionner tout"), true},
    };
    EXPECT_EQ(Actifs(), attendu);

    FMemo.SetReadOnly(true);
    FMemo.SelectAll();
    FMemo.PerformContextPopup({-1, -1}); // from the keyboard: at the centre
    EXPECT_EQ(FOuvertures.back(), FMemo.ClientToScreen({100, 30}));
    attendu[QStringLiteral("Couper")] = false;
    attendu[QStringLiteral("Coller")] = false;
    attendu[QStringLiteral("Supprimer")] = false;
    attendu[QStringLiteral("Sélectionner tout")] = false;
    EXPECT_EQ(Actifs(), attendu);

    // The menu's commands act on the memo.
    FMemo.SetReadOnly(false);
    FMemo.SetSelection(0, 3);
    FMemo.PerformContextPopup({5, 5});
    FMenuOuvert->Items().Items(5)->Click(); // Supprimer
    EXPECT_EQ(FMemo.Text(), QStringLiteral("deux trois"));

    // A memo with a menu of its own opens that one.
    TOvSkinPopupMenu propre;
    FMemo.PopupMenu = &propre;
    FMemo.PerformContextPopup({5, 5});
    EXPECT_EQ(FMenuOuvert, &propre);
}

TEST_F(Memo, OutlineAndNoSystemFrame) {
    EXPECT_EQ(FMemo.Arrondi().RayonCourbure(), 2);
    EXPECT_TRUE(FMemo.Arrondi().Bordure());
    EXPECT_EQ(FMemo.Arrondi().LargeurBordure(), 1u);
    EXPECT_EQ(FMemo.Arrondi().CouleurBordure()->CouleurActive(), TColor(0xB3B3B3));
    EXPECT_FALSE(FMemo.Arrondi().ParentRayonCourbure());
    EXPECT_EQ(FMemo.ParametresFenetre().ExStyle & vcl::WS_EX_CLIENTEDGE, 0u);
    EXPECT_EQ(FMemo.ParametresFenetre().Style & (vcl::WS_VSCROLL | vcl::WS_HSCROLL), 0u);
    // The text lies inside the one-pixel outline.
    EXPECT_EQ(FMemo.Editeur()->geometry(), QRect(1, 1, 198, 58));
}

} // namespace
