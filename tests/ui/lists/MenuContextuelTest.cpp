#include "ui/lists/MenuContextuel.h"

#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"
#include "ui/controls/OvCouleurs.h"
#include "ui/controls/OvSkinnable.h"
#include "ui/controls/OvbsSkinData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace vsm;

namespace {

class MenuContextuel : public ::testing::Test {
protected:
    // Menus open without a window here: nothing is chosen.
    void SetUp() override {
        FAfficheur = vcl::TMenuPopup::PoserAfficheur([](vcl::TMenuPopup&, vcl::TPoint) { return nullptr; });
    }
    void TearDown() override { vcl::TMenuPopup::PoserAfficheur(FAfficheur); }
    vcl::TMenuPopup::TAfficheurMenu FAfficheur;
    TOvPopupMenu Popup;
    std::unique_ptr<TMenuContextuel> Menu{Creer<TMenuContextuel>(&Popup)};

    vcl::TMenuItem* Element(uint32_t AGroupe, uint32_t ARang, const QString& ACaption) {
        vcl::TMenuItem* e = Menu->NouvelElement(AGroupe, ARang);
        e->Caption = ACaption;
        return e;
    }
    // The captions of the open menu, separators as "-", hidden items in brackets.
    QStringList Ouvrir() {
        Popup.Popup(0, 0);
        QStringList r;
        for (int32_t i = 0; i < Popup.Items().Count(); ++i) {
            const vcl::TMenuItem* e = Popup.Items().Items(i);
            r << (e->Visible ? e->Caption : QStringLiteral("[%1]").arg(e->Caption));
        }
        return r;
    }
};

TEST_F(MenuContextuel, CreationSetsItsHeights) {
    EXPECT_EQ(Popup.MenuItemHeight, 20);
    EXPECT_EQ(Popup.SeparatorHeight, 10);
}

TEST_F(MenuContextuel, SortsByGroupRankThenCaptionAndSeparatesGroups) {
    Element(2, 3, QStringLiteral("g2r3"));
    Element(1, 1, QStringLiteral("g1r1"));
    Element(2, 1, QStringLiteral("g2r1"));
    Element(3, 5, QStringLiteral("beta"));
    Element(3, 5, QStringLiteral("Alpha"));
    EXPECT_EQ(Ouvrir(), (QStringList{"g1r1", "-", "g2r1", "g2r3", "-", "Alpha", "beta"}));
}

TEST_F(MenuContextuel, ShowsCopiesThatFollowTheSourceItems) {
    vcl::TMenuItem* e = Element(1, 1, QStringLiteral("Avant"));
    int clics = 0;
    e->OnClick = [&](vcl::TMenuItem*) { ++clics; };
    EXPECT_EQ(Ouvrir(), QStringList{"Avant"});
    EXPECT_NE(Popup.Items().Items(0), e);
    Popup.Items().Items(0)->Click();
    EXPECT_EQ(clics, 1);
    e->Caption = QStringLiteral("Après");
    e->Enabled = false;
    EXPECT_EQ(Ouvrir(), QStringList{"Après"});
    EXPECT_FALSE(Popup.Items().Items(0)->Enabled);
    Popup.Items().Items(0)->Click();
    EXPECT_EQ(clics, 1);
    // Rebuilding twice does not pile items up.
    EXPECT_EQ(Ouvrir().size(), 1);
}

TEST_F(MenuContextuel, HiddenItemsAndItemsUnderADisabledParentAreHidden) {
    vcl::TMenuItem* cache = Element(1, 1, QStringLiteral("cache"));
    cache->Visible = false;
    vcl::TMenuItem parent;
    parent.Enabled = false;
    vcl::TMenuItem* enfant = parent.Add(QStringLiteral("enfant"));
    Menu->AjouterElement(enfant, 1, 2);
    EXPECT_EQ(Ouvrir(), (QStringList{"[cache]", "[enfant]"}));
}

TEST_F(MenuContextuel, SubmenuIsSortedAndHiddenWhenAllItsEntriesAre) {
    TMenuContextuelItem* sous = Menu->Liste().AjouterDeployable(QStringLiteral("Plus"), 1, 1);
    vcl::TMenuItem a, b, c;
    a.Caption = QStringLiteral("a");
    b.Caption = QStringLiteral("b");
    c.Caption = QStringLiteral("c");
    sous->ListeSousMenus()->Ajouter(&c, 2, 1);
    sous->ListeSousMenus()->Ajouter(&b, 1, 2);
    sous->ListeSousMenus()->Ajouter(&a, 1, 1);
    EXPECT_EQ(Ouvrir(), QStringList{"Plus"});
    const vcl::TMenuItem* plus = Popup.Items().Items(0);
    QStringList enfants;
    for (int32_t i = 0; i < plus->Count(); ++i)
        enfants << plus->Items(i)->Caption;
    EXPECT_EQ(enfants, (QStringList{"a", "b", "-", "c"}));
    a.Visible = b.Visible = c.Visible = false;
    EXPECT_EQ(Ouvrir(), QStringList{"[Plus]"});
}

TEST_F(MenuContextuel, DisabledEntryShowsItsDisabledImage) {
    struct Cas {
        bool Actif;
        int32_t ImageSource, ImageInd, Attendue;
    };
    for (const Cas& c : {Cas{false, 3, -1, 7}, Cas{true, 3, -1, 3}, Cas{true, 3, 5, 5}, Cas{false, -1, -1, -1}}) {
        TOvPopupMenu popup;
        std::unique_ptr<TMenuContextuel> menu{Creer<TMenuContextuel>(&popup)};
        vcl::TMenuItem source;
        source.Enabled = c.Actif;
        source.ImageIndex = c.ImageSource;
        menu->Liste().Ajouter(&source, 1, 1, QStringLiteral("x"), c.ImageInd, 7);
        popup.Popup(0, 0);
        EXPECT_EQ(popup.Items().Items(0)->ImageIndex, c.Attendue) << c.Actif << c.ImageSource << c.ImageInd;
    }
}

TEST_F(MenuContextuel, CopiesChosenGroupsFromAnotherList) {
    TListeMenuContextuelItem source;
    vcl::TImageList images;
    source.ImageList = &images;
    vcl::TMenuItem a, b;
    a.Caption = QStringLiteral("a");
    b.Caption = QStringLiteral("b");
    source.Ajouter(&a, 1, 1);
    source.Ajouter(&b, 2, 1);
    source.AjouterDeployable(QStringLiteral("sous"), 3, 1)->ListeSousMenus()->Ajouter(&a, 1, 1);
    Menu->AjouterGroupesDe(source, {1, 3});
    ASSERT_EQ(Menu->Liste().Count(), 2);
    EXPECT_EQ(Menu->Liste().ImageList, &images);
    EXPECT_EQ(Menu->Liste().Items(1)->ListeSousMenus()->Count(), 1);
    EXPECT_NE(Menu->Liste().Items(1)->ListeSousMenus(), source.Items(2)->ListeSousMenus());
}

class ControleSkinne : public vcl::TCustomControl {
public:
    ControleSkinne() : Skin(this) {}
    ~ControleSkinne() override { Skin.MarquerDestruction(); }
    TOvCustomSkinnable Skin;
};

TEST_F(MenuContextuel, TakesItsColoursFromTheSkinOfTheControl) {
    essai::AssurerApplicationGraphique();
    TOvbsSkinData skin;
    skin.SetSkinJeuxCouleurs(JeuDeCouleurs(5));
    ControleSkinne controle;
    controle.Skin.SetOvSkinData(&skin);
    Popup.PopupComponent = &controle;
    Ouvrir();
    const TJeuxCouleurs& jeu = skin.SkinJeuxCouleurs();
    EXPECT_TRUE(Popup.Degrade);
    EXPECT_EQ(Popup.BarWidth, 10);
    EXPECT_EQ(Popup.BarColor, jeu.CouleurMoyen1);
    EXPECT_EQ(Popup.SelectedColor, jeu.CouleurFoncee);
    EXPECT_EQ(Popup.SeparatorColor, jeu.CouleurFoncee);
    EXPECT_EQ(Popup.SelectedBorderColor, jeu.CouleurMoyen1);
    double h, s, l, ha, sa, la;
    TUtilitairesCouleur::RGBtoHSL(jeu.CouleurLight, h, s, l);
    TUtilitairesCouleur::RGBtoHSL(Popup.Color, ha, sa, la);
    EXPECT_NEAR(la, std::clamp(s - 7, 0.0, 100.0), 1.5);
}

TEST_F(MenuContextuel, WithoutSkinTheColoursStay) {
    vcl::TCustomControl controle;
    Popup.PopupComponent = &controle;
    Popup.Degrade = false;
    Popup.Color = 0x123456;
    Ouvrir();
    EXPECT_FALSE(Popup.Degrade);
    EXPECT_EQ(Popup.Color, 0x123456);
}

} // namespace
