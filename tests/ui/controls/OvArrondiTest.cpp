#include "ui/controls/OvArrondi.h"

#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"

#include <gtest/gtest.h>

using namespace vsm;
using vcl::TPoint;
using vcl::TRect;

namespace {

class Arrondi : public ::testing::Test {
protected:
    void SetUp() override { essai::AssurerApplicationGraphique(); }
};

vcl::TRegion Region(const TRect& ARect, TCoinsArrondis ACoins, int ARayon) {
    vcl::TRegion r;
    TOvCustomArrondi::CalculerRegion(r, ARect, ACoins, ARayon);
    return r;
}

TEST_F(Arrondi, ValeursInitiales) {
    TOvPanelArrondi panneau;
    TOvCustomArrondi& a = panneau.Arrondi();
    EXPECT_EQ(a.RayonCourbure(), 8);
    EXPECT_EQ(a.CoinsArrondis(), cCoinsArrondisDefaut);
    EXPECT_FALSE(a.CoinsArrondis().Contient(TCoinsArrondisKind::akHautGauche));
    EXPECT_FALSE(a.Bordure());
    EXPECT_EQ(a.LargeurBordure(), 1u);
    EXPECT_TRUE(a.ParentRayonCourbure());
    EXPECT_TRUE(a.ParentCoinsArrondis());
    EXPECT_EQ(a.CouleurBordure()->CouleurActive(), TColor(0xB3B3B3));
    EXPECT_EQ(a.CouleurBordure()->CouleurInactive(), TColor(0xB3B3B3));
    EXPECT_EQ(panneau.Font().Name, QStringLiteral("Arial"));
    TOvCustomArrondi seul(nullptr);
    EXPECT_EQ(seul.LargeurBordure(), 2u);
}

TEST_F(Arrondi, RegionDesCoins) {
    // Square corners: every pixel of the rectangle; the rounded corners lose
    // their tip.
    const TRect r{0, 0, 40, 30};
    const vcl::TRegion carre = Region(r, TCoinsArrondis(), 8);
    for (TPoint p : {TPoint{0, 0}, TPoint{39, 0}, TPoint{0, 29}, TPoint{39, 29}, TPoint{20, 15}})
        EXPECT_TRUE(carre.Contient(p)) << p.X << "," << p.Y;
    EXPECT_FALSE(carre.Contient({41, 15}));

    const vcl::TRegion defaut = Region(r, cCoinsArrondisDefaut, 8);
    EXPECT_TRUE(defaut.Contient({0, 0}));   // top left stays square
    EXPECT_FALSE(defaut.Contient({39, 0})); // top right is rounded
    EXPECT_FALSE(defaut.Contient({0, 29}));
    EXPECT_FALSE(defaut.Contient({39, 29}));
    EXPECT_TRUE(defaut.Contient({20, 0}));
}

TEST_F(Arrondi, RayonTropGrandPourLeRectangle) {
    // 10 x 40 with radius 8: the radius becomes 10 (the smaller side), so a
    // square corner covers the whole width over 10 rows.
    const vcl::TRegion r = Region({0, 0, 10, 40}, {TCoinsArrondisKind::akHautDroit}, 8);
    EXPECT_TRUE(r.Contient({0, 0}));
    EXPECT_TRUE(r.Contient({0, 9}));
    EXPECT_FALSE(r.Contient({10, 0}));
}

TEST_F(Arrondi, RayonEtCoinsSuiventLeParent) {
    TOvPanelArrondi parent;
    parent.Arrondi().SetRayonCourbure(12);
    EXPECT_FALSE(parent.Arrondi().ParentRayonCourbure());
    vcl::TCustomControl intermediaire; // no outline: walked through
    intermediaire.SetParent(&parent);
    TOvPanelArrondi enfant;
    enfant.SetParent(&intermediaire);
    enfant.Arrondi().SetParentRayonCourbure(true);
    EXPECT_EQ(enfant.Arrondi().RayonCourbure(), 12);

    // A later change reaches the child once: it then stops following.
    parent.Arrondi().SetRayonCourbure(5);
    EXPECT_EQ(enfant.Arrondi().RayonCourbure(), 5);
    EXPECT_FALSE(enfant.Arrondi().ParentRayonCourbure());
    parent.Arrondi().SetRayonCourbure(6);
    EXPECT_EQ(enfant.Arrondi().RayonCourbure(), 5);

    // Corners equal to the ancestor's keep the child following.
    const TCoinsArrondis tous{TCoinsArrondisKind::akHautGauche, TCoinsArrondisKind::akBasGauche,
                              TCoinsArrondisKind::akHautDroit, TCoinsArrondisKind::akBasDroit};
    parent.Arrondi().SetParentCoinsArrondis(false);
    TOvPanelArrondi autre;
    autre.SetParent(&parent);
    parent.Arrondi().SetCoinsArrondis(tous);
    EXPECT_EQ(autre.Arrondi().CoinsArrondis(), tous);
    EXPECT_TRUE(autre.Arrondi().ParentCoinsArrondis());
    autre.Arrondi().SetCoinsArrondis(TCoinsArrondis());
    EXPECT_FALSE(autre.Arrondi().ParentCoinsArrondis());
}

TEST_F(Arrondi, ContourAppliqueLaRegionEtLaBordure) {
    TOvPanelArrondi panneau;
    panneau.SetBounds(0, 0, 80, 40);
    panneau.HandleNeeded();
    QImage image(80, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    vcl::TRegion region;
    {
        vcl::TCanvas c(image);
        panneau.Arrondi().AppliquerArrondis(true, c, region, {0, 0, 80, 40}, true);
    }
    EXPECT_FALSE(panneau.Arrondi().MAJRegion());
    EXPECT_TRUE(panneau.WindowRgn().Contient({0, 0}));
    EXPECT_FALSE(panneau.WindowRgn().Contient({79, 0}));
    EXPECT_TRUE(panneau.WindowRgn().Contient({70, 20}));
    EXPECT_EQ(image.pixel(40, 0) & 0xFFFFFF, 0xFFFFFFu); // no border yet

    // A border of width 0 draws nothing; of width 1, the outline's edge in
    // the border colour.
    panneau.Arrondi().SetBordure(true);
    panneau.Arrondi().SetLargeurBordure(0);
    {
        vcl::TCanvas c(image);
        panneau.Arrondi().AppliquerArrondis(true, c, region, {0, 0, 80, 40}, true);
    }
    EXPECT_EQ(image.pixel(40, 0) & 0xFFFFFF, 0xFFFFFFu);
    panneau.Arrondi().SetLargeurBordure(1);
    {
        vcl::TCanvas c(image);
        panneau.Arrondi().AppliquerArrondis(true, c, region, {0, 0, 80, 40}, true);
    }
    EXPECT_EQ(image.pixel(40, 0) & 0xFFFFFF, 0xB3B3B3u);
    EXPECT_EQ(image.pixel(0, 20) & 0xFFFFFF, 0xB3B3B3u);
    EXPECT_EQ(image.pixel(40, 20) & 0xFFFFFF, 0xFFFFFFu);
}

} // namespace
