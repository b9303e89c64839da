#include "ui/controls/OvGroupBox.h"

#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"

#include "platform/vcl/Images.h"
#include "ui/controls/OvCBRB.h"
#include "ui/controls/OvCouleurs.h"
#include "ui/controls/OvSkinPanel.h"
#include "ui/controls/OvbsSkinData.h"
#include "ui/controls/OvbsUtils.h"

#include <QtGui/QImage>

#include <cstdlib>

#include <gtest/gtest.h>

using namespace vsm;

namespace {

uint32_t Pixel(const vcl::TBitmap& ABitmap, int AX, int AY) {
    const QRgb p = ABitmap.Image().pixel(AX, AY);
    return uint32_t(qRed(p)) | uint32_t(qGreen(p)) << 8 | uint32_t(qBlue(p)) << 16;
}

class BoiteGroupe : public ::testing::Test {
protected:
    void SetUp() override { essai::AssurerApplicationGraphique(); }

    // The box drawn into a bitmap of its size (its window made first: the
    // outline is only framed on a window's control).
    static void Dessiner(TOvCustomGroupBox& ABoite, vcl::TBitmap& ABitmap) {
        ABoite.Widget();
        ABoite.Arrondi().SetMAJRegion(true);
        ABitmap.SetSize(ABoite.Width(), ABoite.Height());
        ABoite.DessinerCadre(ABitmap.Canvas());
    }
    // Whether any pixel of row AY, between AX0 and AX1, has the colour
    // (text is smoothed: near it, each channel within 0x50).
    static bool LigneContient(const vcl::TBitmap& ABitmap, int AY, int AX0, int AX1, uint32_t ACouleur) {
        for (int x = AX0; x < AX1; ++x) {
            const uint32_t p = Pixel(ABitmap, x, AY);
            bool proche = true;
            for (int d = 0; d < 24; d += 8)
                proche = proche && std::abs(int((p >> d) & 0xFF) - int((ACouleur >> d) & 0xFF)) < 0x50;
            if (proche)
                return true;
        }
        return false;
    }
};

TEST_F(BoiteGroupe, BorderWidthKeepsTheOutlineClear) {
    TOvGroupBox g;
    EXPECT_EQ(g.BorderWidth(), 10);
    struct Cas {
        int Demande;
        int Obtenu;
    } cas[] = {{0, 3}, {2, 3}, {3, 3}, {12, 12}};
    for (const Cas& c : cas) {
        g.SetBorderWidth(c.Demande);
        EXPECT_EQ(g.BorderWidth(), c.Obtenu) << c.Demande;
    }
    // A larger radius asks for more room: 1 + round(20 * 0.3) = 7.
    g.Arrondi().SetRayonCourbure(20);
    g.SetBorderWidth(0);
    EXPECT_EQ(g.BorderWidth(), 7);
    // Halves go to the even neighbour: 1 + round(4.5) = 5.
    g.Arrondi().SetRayonCourbure(15);
    g.SetBorderWidth(0);
    EXPECT_EQ(g.BorderWidth(), 5);
}

TEST_F(BoiteGroupe, ChildrenLiveBelowTheCaptionRow) {
    TOvGroupBox g;
    g.SetBounds(0, 0, 200, 100);
    vcl::TRect r;
    g.AdjustClientRect(r);
    const int th = g.HauteurTitre();
    EXPECT_EQ(r, (vcl::TRect{10, 10 + th, 190, 90}));
    EXPECT_EQ(g.RectangleContour(), (vcl::TRect{0, th / 2 + 3, 199, 99}));
}

TEST_F(BoiteGroupe, DisablingReachesTheChildrenWhenManaged) {
    for (bool gestion : {true, false}) {
        SCOPED_TRACE(gestion);
        TOvGroupBox g;
        g.GestionActivation = gestion;
        TOvSkinPanel panneau;
        panneau.GestionActivation = true;
        panneau.SetParent(&g);
        TOvCheckBox cb;
        cb.SetParent(&panneau);
        int activations = 0;
        vcl::TCustomControl* expediteur = nullptr;
        g.SetSurActivation([&](vcl::TCustomControl* ASender) {
            ++activations;
            expediteur = ASender;
        });
        g.SetEnabled(false);
        EXPECT_FALSE(g.Enabled());
        EXPECT_EQ(panneau.Enabled(), !gestion);
        EXPECT_EQ(cb.Enabled(), !gestion);
        EXPECT_EQ(activations, 0);
        g.SetEnabled(true);
        EXPECT_TRUE(panneau.Enabled());
        EXPECT_TRUE(cb.Enabled());
        EXPECT_EQ(activations, gestion ? 1 : 0);
        EXPECT_EQ(expediteur, gestion ? &g : nullptr);
    }
}

TEST_F(BoiteGroupe, CaptionAndOutlineColours) {
    TOvGroupBox g;
    g.SetBounds(0, 0, 120, 60);
    g.SetColor(clWhite);
    g.Font().Color = TColor(0x00FF00); // not used for the caption
    g.SetCaption(QStringLiteral("WWW"));
    g.Arrondi().CouleurBordure()->SetCouleurActive(TColor(0xFF0000));
    g.Arrondi().CouleurBordure()->SetCouleurInactive(TColor(0x00FFFF));
    g.SetCouleurTitreInactif(TColor(0x0000FF));
    const int th = g.HauteurTitre();
    const int haut = th / 2 + 3;
    const int largeurTitre = TOvRetaillageObjet::LargeurTexteSelonPolice(g.Font(), QStringLiteral("WWW"));

    vcl::TBitmap b;
    Dessiner(g, b);
    // The outline's top runs through the caption row, hidden behind the caption.
    EXPECT_TRUE(LigneContient(b, haut, largeurTitre + 10, 100, 0xFF0000u));
    EXPECT_FALSE(LigneContient(b, haut, 0, largeurTitre, 0xFF0000u));
    EXPECT_TRUE(LigneContient(b, th / 2, 0, largeurTitre, 0x000000u)) << "black caption";
    EXPECT_FALSE(LigneContient(b, th / 2, 0, largeurTitre, 0x00FF00u));
    EXPECT_TRUE(LigneContient(b, 59, 20, 100, 0xFF0000u)) << "bottom edge";
    for (int y = haut + 10; y < 50; ++y)
        EXPECT_EQ(Pixel(b, 119, y), 0xFF0000u) << "right edge, row " << y;

    g.SetEnabled(false);
    Dessiner(g, b);
    EXPECT_TRUE(LigneContient(b, haut, largeurTitre + 10, 100, 0x00FFFFu));
    EXPECT_TRUE(LigneContient(b, th / 2, 0, largeurTitre, 0x0000FFu)) << "caption in CouleurTitreInactif";

    // No caption: no text, the outline still starts at the same row.
    g.SetEnabled(true);
    g.SetCaption(QString());
    Dessiner(g, b);
    EXPECT_TRUE(LigneContient(b, haut, 10, 100, 0xFF0000u));
    EXPECT_FALSE(LigneContient(b, haut - 1, 10, 100, 0xFF0000u));
    EXPECT_FALSE(LigneContient(b, th / 2, 0, 30, 0x000000u));
}

TEST_F(BoiteGroupe, SkinGivesOutlineColourAndFont) {
    TOvbsSkinData skin;
    TJeuxCouleurs jeu;
    jeu.CouleurMoyen1 = TColor(0x445566);
    skin.SetSkinJeuxCouleurs(jeu);
    skin.GetPolice(cPoliceGroupe).Name = QStringLiteral("Liberation Serif");
    TOvSkinPanel fiche;
    fiche.OvSkinInformations().SetOvSkinData(&skin);
    TOvSkinGroupBox g;
    g.SetParent(&fiche);
    EXPECT_TRUE(g.OvSkinInformations().IsInitialized());
    EXPECT_EQ(g.Arrondi().CouleurBordure()->CouleurActive(), TColor(0x445566));
    EXPECT_EQ(g.Font().Name, QStringLiteral("Liberation Serif"));
    EXPECT_EQ(g.CouleurFond(), fiche.Color) << "ParentColor";
}

} // namespace
