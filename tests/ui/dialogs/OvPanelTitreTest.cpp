#include "ui/dialogs/OvPanelTitre.h"

#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"

#include "ui/controls/OvFlatBoutonImage.h"

#include <gtest/gtest.h>

using namespace vsm;

namespace {

class PanelTitre : public ::testing::Test {
protected:
    void SetUp() override {
        essai::AssurerApplicationGraphique();
        Bande.SetParent(&Forme);
        Bande.SetBounds(0, 0, 300, 30);
    }
    vcl::TCustomControl Forme;
    TOvPanelTitre Bande;
};

TEST_F(PanelTitre, StandardButtonsStandFromTheRight) {
    Bande.SetBoutonFermer(true);
    Bande.SetBoutonConfiguration(true);
    Bande.SetBoutonAide(true);
    EXPECT_EQ(Bande.BoutonFermerControle()->Left(), 274);
    EXPECT_EQ(Bande.BoutonConfigurationControle()->Left(), 248);
    EXPECT_EQ(Bande.BoutonAideControle()->Left(), 222);
    EXPECT_EQ(Bande.BoutonFermerControle()->Width(), 18);
}

TEST_F(PanelTitre, RestoreButtonSharesThePlaceOfMaximise) {
    Bande.SetBoutonFermer(true);
    Bande.SetBoutonMaximiser(true);
    Bande.SetBoutonConfiguration(true);
    EXPECT_EQ(Bande.BoutonMaximiserControle()->Left(), 248);
    EXPECT_EQ(Bande.BoutonConfigurationControle()->Left(), 222);
    Bande.AfficherBoutonMaximiser(false);
    EXPECT_FALSE(Bande.BoutonMaximiserControle()->Visible());
    EXPECT_TRUE(Bande.BoutonRestaurerControle()->Visible());
    EXPECT_EQ(Bande.BoutonRestaurerControle()->Left(), 248);
    EXPECT_EQ(Bande.BoutonConfigurationControle()->Left(), 222);
}

TEST_F(PanelTitre, LessonSwitchTurnsTheSelectionDisplayOver) {
    int clics = 0;
    Bande.OnBasculeCoursClick = [&](vcl::TCustomControl*) {
        ++clics;
        EXPECT_FALSE(Bande.AfficherCoursSelection());
    };
    Bande.SetBasculeCours(true);
    TOvFlatBoutonImage* b = Bande.BasculeCoursControle();
    EXPECT_FALSE(b->EstEnfonce());
    b->OnClick(b);
    EXPECT_EQ(clics, 1);
    EXPECT_TRUE(b->EstEnfonce());
}

TEST_F(PanelTitre, CloseButtonExistsOnlyWhileItsPropertyIsSet) {
    int clics = 0;
    Bande.OnFermerClick = [&](vcl::TCustomControl*) { ++clics; };
    Bande.SetBoutonFermer(true);
    TOvFlatBoutonImage* b = Bande.BoutonFermerControle();
    Bande.SetBoutonFermer(true);
    EXPECT_EQ(Bande.BoutonFermerControle(), b);
    b->OnClick(b);
    EXPECT_EQ(clics, 1);
    Bande.SetBoutonFermer(false);
    EXPECT_EQ(Bande.BoutonFermerControle(), nullptr);
}

TEST_F(PanelTitre, HeightFollowsTheCaptionButNeverBelow22) {
    std::vector<std::pair<int, int>> changements;
    Bande.SurHauteurChange = [&](vcl::TCustomControl*, int AAncienne, int ANouvelle) {
        changements.emplace_back(AAncienne, ANouvelle);
    };
    Bande.SetCaption(QStringLiteral("Titre"));
    EXPECT_GE(Bande.Height(), 22);
    ASSERT_FALSE(changements.empty());
    EXPECT_EQ(changements.front().first, 30);
    EXPECT_EQ(changements.back().second, Bande.Height());
    Bande.Font().Height = -4;
    Bande.Disposer();
    EXPECT_EQ(Bande.Height(), 22);
}

TEST_F(PanelTitre, LongCaptionEndsWithAnEllipsis) {
    Bande.SetBoutonFermer(true);
    Bande.SetCaption(QString(80, QChar(u'W')));
    EXPECT_TRUE(Bande.Ellipse());
    const QString affichee = Bande.CaptionAffichee();
    EXPECT_TRUE(affichee.endsWith(u"..."));
    EXPECT_LE(Bande.RectLibelle().Right, Bande.BoutonFermerControle()->Left());
    Bande.SetCaption(QStringLiteral("Court"));
    EXPECT_FALSE(Bande.Ellipse());
    EXPECT_EQ(Bande.CaptionAffichee(), u"Court");
}

TEST_F(PanelTitre, DisablingTheBandDisablesItsButtons) {
    Bande.SetBoutonFermer(true);
    Bande.AjouterBoutonPerso(-1, QStringLiteral("X"));
    Bande.SetEnabled(false);
    EXPECT_FALSE(Bande.BoutonFermerControle()->Enabled());
    EXPECT_FALSE(Bande.GetBoutonPerso(QStringLiteral("x"))->Enabled());
    Bande.SetEnabled(true);
    EXPECT_TRUE(Bande.BoutonFermerControle()->Enabled());
}

} // namespace
