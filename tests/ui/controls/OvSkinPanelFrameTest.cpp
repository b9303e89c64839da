#include "ui/controls/OvFrame.h"
#include "ui/controls/OvSkinPanel.h"

#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"
#include "ui/controls/OvbsSkinData.h"

#include <gtest/gtest.h>

using namespace vsm;

namespace {

class PanneauxCadres : public ::testing::Test {
protected:
    void SetUp() override {
        essai::AssurerApplicationGraphique();
        TJeuxCouleurs jeu;
        jeu.CouleurLight = TColor(0x123456);
        jeu.CouleurMoyen1 = TColor(0x654321);
        FSkin.SetSkinJeuxCouleurs(jeu);
    }
    TOvbsSkinData FSkin;
};

TEST_F(PanneauxCadres, PanelTakesItsSkinFromTheSkinnedParent) {
    TOvSkinPanel fiche;
    fiche.OvSkinInformations().SetOvSkinData(&FSkin);
    TOvbsSkinData* expediteur = nullptr;
    TOvSkinPanel panneau;
    panneau.OnPostInitSkinData = [&](TOvbsSkinData* ASender) { expediteur = ASender; };
    EXPECT_EQ(panneau.Color, clBtnFace);
    panneau.SetParent(&fiche);
    EXPECT_EQ(panneau.Color, TColor(0x123456));
    EXPECT_EQ(expediteur, &FSkin);
}

TEST_F(PanneauxCadres, ResizeHooksAreQuietWhileLoading) {
    TOvSkinPanel panneau;
    panneau.SetBounds(0, 0, 100, 50);
    panneau.Widget(); // a window, so that size changes reach the panel
    int avant = 0, apres = 0;
    panneau.OnPreResize = [&](vcl::TCustomControl*) { ++avant; };
    panneau.OnPostResize = [&](vcl::TCustomControl*) { ++apres; };
    panneau.SetLoading(true);
    panneau.SetBounds(0, 0, 120, 60);
    EXPECT_EQ(avant + apres, 0);
    panneau.SetLoading(false);
    panneau.SetBounds(0, 0, 140, 70);
    EXPECT_EQ(avant, 1);
    EXPECT_EQ(apres, 1);
}

TEST_F(PanneauxCadres, ActivationRelayFollowsGestionActivation) {
    for (bool gestion : {false, true}) {
        SCOPED_TRACE(gestion);
        TOvSkinPanel panneau;
        vcl::TCustomControl enfant, petitEnfant;
        enfant.SetParent(&panneau);
        petitEnfant.SetParent(&enfant);
        panneau.GestionActivation = gestion;
        panneau.SetEnabled(false);
        EXPECT_FALSE(panneau.Enabled());
        EXPECT_EQ(enfant.Enabled(), !gestion);
        EXPECT_EQ(petitEnfant.Enabled(), !gestion);
    }
}

TEST_F(PanneauxCadres, BorderWidths) {
    TOvSkinPanel p;
    struct Cas {
        int Bord;
        TBevelCut Ext, Int;
        vcl::TBorderStyle Style;
        int Attendu;
    } cas[] = {
        {2, TBevelCut::bvRaised, TBevelCut::bvRaised, vcl::TBorderStyle::bsSingle, 5},
        {0, TBevelCut::bvRaised, TBevelCut::bvNone, vcl::TBorderStyle::bsNone, 1},
        {3, TBevelCut::bvNone, TBevelCut::bvLowered, vcl::TBorderStyle::bsNone, 4},
    };
    for (const Cas& c : cas) {
        p.BorderWidth = c.Bord;
        p.BevelOuter = c.Ext;
        p.BevelInner = c.Int;
        p.BorderStyle = c.Style;
        EXPECT_EQ(p.LargeurBordures(), c.Attendu);
    }
    EXPECT_TRUE(TOvSkinPanelTransparent().Transparent());
}

TEST_F(PanneauxCadres, FrameLifecycle) {
    std::vector<QString> journal;
    {
        TOvSkinFrame a(nullptr, nullptr, [&] { journal.push_back(QStringLiteral("create")); });
        TOvSkinFrame b;
        EXPECT_EQ(a.Width(), 320);
        EXPECT_EQ(a.Height(), 240);
        EXPECT_FALSE(a.OvSkinInformations().IsInitialized());
        a.OnDestroy = [&] { journal.push_back(QStringLiteral("destroy")); };
        a.OnLoaded = [&] { journal.push_back(QStringLiteral("loaded")); };
        a.Loaded();
    }
    EXPECT_EQ(journal,
              (std::vector<QString>{QStringLiteral("create"), QStringLiteral("loaded"), QStringLiteral("destroy")}));
}

TEST_F(PanneauxCadres, FrameSkinSenderIsTheSkinData) {
    // Given at construction: applied at once.
    TOvSkinFrame direct(nullptr, &FSkin);
    EXPECT_EQ(direct.Color, TColor(0x123456));

    // Later, from the nearest skinned parent.
    TOvSkinPanel fiche;
    fiche.OvSkinInformations().SetOvSkinData(&FSkin);
    TOvSkinFrame cadre;
    TOvbsSkinData* expediteur = nullptr;
    cadre.OnPostInitSkinData = [&](TOvbsSkinData* ASender) { expediteur = ASender; };
    cadre.SetParent(&fiche);
    EXPECT_EQ(expediteur, &FSkin);
    EXPECT_EQ(cadre.Color, TColor(0x123456));
}

} // namespace
