#include "ui/controls/OvPopupMenu.h"

#include "platform/vcl/Images.h"
#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"
#include "ui/controls/OvCouleurs.h"
#include "ui/controls/OvSkinnable.h"
#include "ui/controls/OvbsSkinData.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

using namespace vsm;
using vcl::TMenuItem;
using vcl::TRect;

namespace {

class MenuPopup : public ::testing::Test {
protected:
    void SetUp() override {
        essai::AssurerApplicationGraphique();
        FAncien = vcl::TMenuPopup::PoserAfficheur([this](vcl::TMenuPopup& AMenu, vcl::TPoint) -> TMenuItem* {
            ++Affichages;
            return Choix ? Choix(AMenu) : nullptr;
        });
    }
    void TearDown() override { vcl::TMenuPopup::PoserAfficheur(FAncien); }

    // Draws one item into an image of its size, through a painter the
    // pictures can reach.
    static QImage Dessiner(TOvPopupMenu& AMenu, TMenuItem* AItem, int AW, int AH, bool ASelected,
                           std::vector<vcl::TOperationDessin>* AOperations = nullptr) {
        QImage image(AW, AH, QImage::Format_RGB32);
        image.fill(Qt::gray);
        QPainter p(&image);
        vcl::TCanvas c(p);
        vcl::TEnregistrementPeintre e(c, p);
        if (AOperations)
            c.PoserEnregistreur([AOperations](const vcl::TOperationDessin& o) { AOperations->push_back(o); });
        AMenu.DessinerElement(AItem, c, {0, 0, AW, AH}, ASelected);
        return image;
    }

    int Affichages = 0;
    std::function<TMenuItem*(vcl::TMenuPopup&)> Choix;

private:
    vcl::TMenuPopup::TAfficheurMenu FAncien;
};

TEST_F(MenuPopup, ValeursInitiales) {
    TOvPopupMenu m;
    EXPECT_TRUE(m.OwnerDraw());
    m.SetOwnerDraw(false);
    EXPECT_TRUE(m.OwnerDraw());
    EXPECT_EQ(m.MenuItemHeight, 21);
    EXPECT_EQ(m.BarWidth, 20);
    EXPECT_EQ(m.Color, TColor(0x008000));
    EXPECT_EQ(m.SelectedColor, TColor(0xFF0000));
    EXPECT_EQ(m.FontName, QStringLiteral("Arial"));
    EXPECT_TRUE(m.Degrade);
    m.SetMenuAnimation(TMenuAnimations::maTopToBottom);
    EXPECT_EQ(m.MenuAnimation(), TMenuAnimations::maNone);
    EXPECT_TRUE(m.FontMenuTitre().Style.Contient(vcl::TFontStyle::fsBold));
}

TEST_F(MenuPopup, MesureDesElements) {
    TOvPopupMenu m;
    TMenuItem* a = m.Items().Add(QStringLiteral("Copier"));
    TMenuItem* b = m.Items().Add(QStringLiteral("-"));
    m.SeparatorHeight = 9;
    QImage image(1, 1, QImage::Format_RGB32);
    vcl::TCanvas c(image);
    int w = 0, h = 0;
    m.MesurerElement(a, c, w, h);
    EXPECT_EQ(h, 25); // first item: 4 more
    EXPECT_EQ(w, c.TextWidth(QStringLiteral("Copier")) + 20 + 20);
    m.MesurerElement(b, c, w, h);
    EXPECT_EQ(h, 9);
    // Items added to the menu get the drawing events at once; a sub-item
    // added without them gets them once its parent is measured.
    EXPECT_TRUE(a->OnDrawItem && a->OnMeasureItem);
    auto sous = std::make_unique<TMenuItem>();
    TMenuItem* s = sous.get();
    TMenuItem detache;
    detache.Add(std::move(sous)); // outside any menu: no events
    EXPECT_FALSE(s->OnDrawItem);
    m.MesurerElement(&detache, c, w, h);
    EXPECT_TRUE(s->OnDrawItem && s->OnMeasureItem);
}

TEST_F(MenuPopup, DernierVisibleEtColonnes) {
    TMenuItem racine;
    TMenuItem* a = racine.Add(QStringLiteral("a"));
    TMenuItem* b = racine.Add(QStringLiteral("b"));
    TMenuItem* c = racine.Add(QStringLiteral("c"));
    c->Visible = false;
    EXPECT_FALSE(TMenuUtilitaires::IsLastMenuVisible(a));
    EXPECT_TRUE(TMenuUtilitaires::IsLastMenuVisible(b));
    EXPECT_FALSE(TMenuUtilitaires::IsLastMenuVisible(c));
    EXPECT_EQ(TMenuUtilitaires::GetLastVisibleMenuIndex(&racine), 1);
    EXPECT_EQ(TMenuUtilitaires::GetFirstVisibleMenuIndex(&racine), 0);
    c->Visible = true;
    c->Break = vcl::TMenuBreak::mbBarBreak;
    EXPECT_TRUE(TMenuUtilitaires::IsLastMenuVisible(b)); // c opens a new column
    TMenuItem vide;
    EXPECT_EQ(TMenuUtilitaires::GetLastVisibleMenuIndex(&vide), 0);
}

TEST_F(MenuPopup, DessinDesElements) {
    TOvPopupMenu m;
    m.Degrade = false;
    TMenuItem* titre = m.Items().Add(QStringLiteral("&Titre"));
    TMenuItem* item = m.Items().Add(QStringLiteral("Ouvrir"));
    item->OnClick = [](TMenuItem*) {};
    m.Items().Add(QStringLiteral("Fin"))->OnClick = [](TMenuItem*) {};

    // Selected, enabled: filled and framed.
    QImage i = Dessiner(m, item, 100, 21, true);
    EXPECT_EQ(i.pixel(50, 10) & 0xFFFFFF, 0x0000FFu); // SelectedColor FF0000 is 0x00BBGGRR: blue
    EXPECT_EQ(i.pixel(0, 0) & 0xFFFFFF, 0xFF00FFu);   // SelectedBorderColor
    // Not selected: the bar and the rest.
    i = Dessiner(m, item, 100, 21, false);
    EXPECT_EQ(i.pixel(50, 10) & 0xFFFFFF, 0x008000u);

    // A title item: centred, without its ampersand, in the title font, never
    // filled as selected.
    std::vector<vcl::TOperationDessin> ops;
    i = Dessiner(m, titre, 100, 25, true, &ops);
    EXPECT_EQ(i.pixel(50, 2) & 0xFFFFFF, 0x008000u);
    bool trouve = false;
    for (const auto& o : ops)
        if (o.Type == vcl::TypeOperationDessin::odTexteFormate) {
            trouve = true;
            EXPECT_EQ(o.Texte, QStringLiteral("Titre"));
            EXPECT_TRUE(o.Options & vcl::DT_CENTER);
            EXPECT_EQ(o.Rectangle.Top, 4); // the first item's content starts 4 pixels lower
            EXPECT_TRUE(o.Police.Style.Contient(vcl::TFontStyle::fsBold));
        }
    EXPECT_TRUE(trouve);

    // Custom text and colour; a disabled item is grey whatever the event says.
    m.OnCustomText = [](TMenuItem*) { return QStringLiteral("Autre"); };
    m.OnCustomFontColorNonSelected = [](TMenuItem*) { return TColor(0x0000FF); };
    ops.clear();
    Dessiner(m, item, 100, 21, false, &ops);
    for (const auto& o : ops)
        if (o.Type == vcl::TypeOperationDessin::odTexteFormate) {
            EXPECT_EQ(o.Texte, QStringLiteral("Autre"));
            EXPECT_EQ(o.Police.Color, TColor(0x0000FF));
            EXPECT_EQ(o.Rectangle.Left, 24);
        }
    item->Enabled = false;
    ops.clear();
    Dessiner(m, item, 100, 21, true, &ops);
    for (const auto& o : ops) {
        if (o.Type == vcl::TypeOperationDessin::odTexteFormate) {
            EXPECT_EQ(o.Police.Color, TColor(0x808080));
        }
    }
}

TEST_F(MenuPopup, PopupCliqueLeChoixEtSignaleLaFermeture) {
    TOvPopupMenu m;
    int clics = 0, fermetures = 0, inits = 0;
    bool enCours = false;
    TMenuItem* item = m.Items().Add(QStringLiteral("Ouvrir"));
    item->OnClick = [&](TMenuItem*) { ++clics; };
    m.OnInitBeforePopup = [&](TOvPopupMenu*) { ++inits; };
    m.OnPopupClosed = [&](TOvPopupMenu*) { ++fermetures; };
    Choix = [&](vcl::TMenuPopup& AMenu) {
        enCours = static_cast<TOvPopupMenu&>(AMenu).PopupEnCours();
        EXPECT_EQ(AMenu.CouleurFond, TColor(0x000000)); // EndGradientColor with a gradient
        return item;
    };
    m.Popup(10, 10);
    EXPECT_EQ(inits, 1);
    EXPECT_TRUE(enCours);
    EXPECT_FALSE(m.PopupEnCours());
    EXPECT_EQ(clics, 1);
    EXPECT_EQ(fermetures, 1);

    // A failing popup still signals the closing.
    Choix = [](vcl::TMenuPopup&) -> TMenuItem* { throw std::runtime_error("échec"); };
    EXPECT_THROW(m.Popup(0, 0), std::runtime_error);
    EXPECT_EQ(fermetures, 2);
    EXPECT_FALSE(m.PopupEnCours());
}

TEST_F(MenuPopup, PlacementSurLeMoniteur) {
    const TRect moniteur{100, 0, 1100, 800};
    struct TCas {
        vcl::TPopupAlignment Alignement;
        int X;
        int Attendu;
    };
    for (const TCas& c : {TCas{vcl::TPopupAlignment::paLeft, 500, 500}, TCas{vcl::TPopupAlignment::paLeft, 1000, 950},
                          TCas{vcl::TPopupAlignment::paRight, 500, 350}, TCas{vcl::TPopupAlignment::paRight, 180, 100}})
        EXPECT_EQ(TOvPopupMenu::AbscisseSurMoniteur({c.X, 40}, 150, c.Alignement, moniteur), c.Attendu) << c.X;

}

TEST_F(MenuPopup, AjustementDeLaFenetre) {
    struct TMenuEssai : TOvPopupMenu {
        using TOvPopupMenu::AjusterFenetre;
    };
    TMenuEssai m;
    vcl::TFenetreMenu f;
    f.Limites = {0, 0, 100, 60};
    m.AjusterFenetre(f);
    EXPECT_FALSE(f.Bordure);
    EXPECT_TRUE(f.Region.Contient({0, 0}));    // square top-left corner
    EXPECT_FALSE(f.Region.Contient({99, 0}));  // rounded others
    EXPECT_FALSE(f.Region.Contient({0, 59}));
    EXPECT_TRUE(f.Region.Contient({50, 30}));
}

TEST_F(MenuPopup, MenuSkinneSelonLeJeuDeCouleurs) {
    TOvbsSkinData skin;
    skin.SetSkinJeuxCouleurs(JeuDeCouleurs(1));
    vcl::TCustomControl controle;
    TOvCustomSkinnable compagnon(&controle);
    compagnon.SetOvSkinData(&skin);
    TOvSkinPopupMenu m(&controle);
    m.Items().Add(QStringLiteral("a"))->OnClick = [](TMenuItem*) {};
    m.Popup(0, 0);
    const TJeuxCouleurs& s = JeuDeCouleurs(1);
    EXPECT_EQ(m.SelectedColor, s.CouleurFoncee);
    EXPECT_EQ(m.SeparatorColor, s.CouleurFoncee);
    EXPECT_EQ(m.SelectedBorderColor, s.CouleurMoyen1);
    EXPECT_EQ(m.BarWidth, 10);
    double t = 0, sa = 0, l = 0;
    TUtilitairesCouleur::RGBtoHSL(s.CouleurLight, t, sa, l);
    EXPECT_EQ(m.Color, TUtilitairesCouleur::HSLtoRGB(t, sa - 0.3, l - 0.07));
    EXPECT_EQ(m.BarColor, m.Color);

    TOvSkinPopupMenu plat(&controle);
    plat.Degrade = false;
    plat.Popup(0, 0);
    EXPECT_EQ(plat.Color, s.CouleurMoyen1);
    EXPECT_EQ(plat.BarColor, s.CouleurMoyen1);
    compagnon.MarquerDestruction();
}

} // namespace
