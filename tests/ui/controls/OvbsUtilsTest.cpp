#include "ui/controls/OvbsUtils.h"

#include "platform/vcl/Controles.h"
#include "platform/vcl/Images.h"
#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"
#include "tests/platform/vcl/GraphiquesEssai.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

using namespace vsm;
using vcl::TPoint;
using vcl::TRect;

namespace {

class OvbsUtils : public ::testing::Test {
protected:
    void SetUp() override { essai::AssurerApplicationGraphique(); }
};

TEST_F(OvbsUtils, DoublerEperluette) {
    EXPECT_EQ(TOvEcrireTexte::DoublerEperluette(QStringLiteral("A&B")), QStringLiteral("A&&B"));
    EXPECT_EQ(TOvEcrireTexte::DoublerEperluette(QStringLiteral("A&&B")), QStringLiteral("A&&&&B"));
    EXPECT_EQ(TOvEcrireTexte::DoublerEperluette(QString()), QString());
}

TEST_F(OvbsUtils, Truncate) {
    QImage surface(10, 10, QImage::Format_RGB32);
    vcl::TCanvas c(surface);
    const QString texte = QStringLiteral("Une phrase assez longue");
    const int largeur = c.TextWidth(texte);

    QString s = texte;
    TOvEcrireTexte::Truncate(s, &c, largeur + 1, QStringLiteral("..."));
    EXPECT_EQ(s, texte) << "a text that fits";

    s = texte;
    TOvEcrireTexte::Truncate(s, &c, largeur / 2, QStringLiteral("..."));
    EXPECT_TRUE(s.endsWith(QStringLiteral("...")));
    EXPECT_LT(c.TextWidth(s), largeur / 2);
    EXPECT_TRUE(texte.startsWith(s.chopped(3)));

    s = texte;
    TOvEcrireTexte::Truncate(s, &c, 1, QStringLiteral("..."));
    EXPECT_EQ(s, texte) << "nothing fits: unchanged";

    s = texte;
    TOvEcrireTexte::Truncate(s, &c, 0, QStringLiteral("..."));
    EXPECT_TRUE(s.isEmpty());

    s = texte;
    TOvEcrireTexte::Truncate(s, nullptr, 5, QStringLiteral("..."));
    EXPECT_EQ(s, texte);
}

TEST_F(OvbsUtils, TexteCentreTropLargeAligneAGauche) {
    QImage surface(100, 20, QImage::Format_RGB32);
    vcl::TCanvas c(surface);
    std::vector<vcl::TOperationDessin> ops;
    c.PoserEnregistreur([&](const vcl::TOperationDessin& o) { ops.push_back(o); });
    const int modeAvant = c.GetBkMode();
    TOvEcrireTexte::AfficherChaineDansCanvas(c, {0, 0, 20, 20}, QStringLiteral("Beaucoup trop large"), vcl::DT_CENTER);
    TOvEcrireTexte::AfficherChaineDansCanvas(c, {0, 0, 100, 20}, QStringLiteral("ok"), vcl::DT_CENTER);
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].Rectangle, (TRect{3, 0, 17, 20}));
    EXPECT_EQ(ops[0].Options, vcl::DT_SINGLELINE | vcl::DT_NOPREFIX);
    EXPECT_EQ(ops[0].ModeFond, vcl::TRANSPARENT);
    EXPECT_EQ(ops[1].Rectangle, (TRect{0, 0, 100, 20}));
    EXPECT_EQ(ops[1].Options, vcl::DT_CENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX);
    EXPECT_EQ(c.GetBkMode(), modeAvant);
}

TEST_F(OvbsUtils, Hachures) {
    vcl::TBitmap b;
    b.SetSize(8, 3);
    b.Canvas().Brush().Color = clWhite;
    b.Canvas().FillRect({0, 0, 8, 3});
    TOvDessinerObjet::DessinerHachures(b, {0, 0, 8, 3}, 2, 3, 0x0000FF);
    auto ligne = [&](int y) {
        std::string s;
        for (int x = 0; x < 8; ++x)
            s += b.Image().pixel(x, y) == qRgb(255, 0, 0) ? 'X' : '.';
        return s;
    };
    EXPECT_EQ(ligne(0), "X...XX..");
    EXPECT_EQ(ligne(1), "XX...XX.");
    EXPECT_EQ(ligne(2), "...XX...");
    EXPECT_EQ(b.Canvas().Brush().Color, clWhite);
    EXPECT_THROW(TOvDessinerObjet::DessinerHachures(b, {-1, 0, 8, 3}, 2, 3, 0), ERangeError);
}

TEST_F(OvbsUtils, CadrePointille) {
    QImage surface(10, 10, QImage::Format_RGB32);
    vcl::TCanvas c(surface);
    std::vector<TPoint> points;
    c.PoserEnregistreur([&](const vcl::TOperationDessin& o) { points.push_back(o.Debut); });
    DessinerCadrePointille(c, {0, 0, 2, 2}, 0xFF, true);
    EXPECT_EQ(points, (std::vector<TPoint>{{0, 0}, {2, 0}, {2, 2}, {0, 2}}));
    points.clear();
    DessinerCadrePointille(c, {0, 0, 2, 2}, 0xFF, false);
    EXPECT_EQ(points, (std::vector<TPoint>{{1, 0}, {2, 1}, {1, 2}, {0, 1}}));
    points.clear();
    DessinerCadrePointille(c, {0, 0, 0, 5}, 0xFF, true);
    EXPECT_TRUE(points.empty());
}

TEST_F(OvbsUtils, RegionEbrechee) {
    const QRegion r = CreerRegionControle(20, 10, 1);
    // Top row: the left corner loses 2 pixels, the right one 3.
    EXPECT_FALSE(r.contains(QPoint(1, 0)));
    EXPECT_TRUE(r.contains(QPoint(2, 0)));
    EXPECT_TRUE(r.contains(QPoint(16, 0)));
    EXPECT_FALSE(r.contains(QPoint(17, 0)));
    EXPECT_FALSE(r.contains(QPoint(19, 2)));
    EXPECT_TRUE(r.contains(QPoint(19, 3)));
    EXPECT_FALSE(r.contains(QPoint(0, 9)));
    EXPECT_TRUE(r.contains(QPoint(10, 5)));
    EXPECT_EQ(CreerRegionControle(20, 10, 7), QRegion(0, 0, 20, 10));
    const QRegion arrondie = CreerRegionControle(20, 10, 0);
    EXPECT_FALSE(arrondie.contains(QPoint(0, 0)));
    EXPECT_TRUE(arrondie.contains(QPoint(10, 5)));
}

struct CasDisposition {
    int Layout, Margin;
    TPoint Glyphe, Texte;
};

class DispositionGlyphe : public ::testing::TestWithParam<CasDisposition> {};

TEST_P(DispositionGlyphe, Positions) {
    // A 100 x 40 rectangle at (10, 20), glyph 16 x 12, text 30 x 14, spacing 4.
    const CasDisposition& c = GetParam();
    TPoint g, t;
    CalculerDispositionGlyphe(c.Layout, {10, 20, 110, 60}, 16, g, t, c.Margin, 4, 14, 30, 12);
    EXPECT_EQ(g, c.Glyphe);
    EXPECT_EQ(t, c.Texte);
}

INSTANTIATE_TEST_SUITE_P(
    Glyphes, DispositionGlyphe,
    ::testing::Values(CasDisposition{0, -1, {35, 34}, {55, 33}}, CasDisposition{1, -1, {69, 34}, {35, 33}},
                      CasDisposition{2, -1, {52, 25}, {45, 41}}, CasDisposition{3, -1, {52, 43}, {45, 25}},
                      CasDisposition{0, 2, {12, 34}, {32, 33}}, CasDisposition{1, 2, {92, 34}, {58, 33}},
                      CasDisposition{2, 2, {52, 22}, {45, 38}}, CasDisposition{3, 2, {52, 46}, {45, 28}}));

TEST_F(OvbsUtils, GlypheTransparentEtTexte) {
    // Two glyphs of 2 x 2 side by side: the second drawn, its magenta left out.
    vcl::TBitmap glyphe;
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(qRgb(255, 0, 255));
    image.setPixel(2, 0, qRgb(0, 0, 255));
    image.setPixel(3, 1, qRgb(0, 255, 0));
    glyphe.SetImage(image);
    glyphe.SetTransparent(true);
    glyphe.SetTransparentColor(0xFF00FF);

    QImage surface(40, 20, QImage::Format_RGB32);
    surface.fill(Qt::white);
    vcl::TCanvas c(surface);
    std::vector<vcl::TOperationDessin> ops;
    c.PoserEnregistreur([&](const vcl::TOperationDessin& o) { ops.push_back(o); });
    DessinerGlypheEtTexte(c, {0, 0, 40, 20}, 1, false, 2, 2, &glyphe, QString(), 0, 0);
    ASSERT_EQ(ops.size(), 3u); // the (empty) caption and two pixels
    EXPECT_EQ(ops[1].Rectangle, (TRect{1, 9, 2, 10}));
    EXPECT_EQ(ops[1].Couleur, 0xFF0000u);
    EXPECT_EQ(ops[2].Rectangle, (TRect{2, 10, 3, 11}));
    EXPECT_EQ(surface.pixel(1, 9), qRgb(0, 0, 255));
    EXPECT_EQ(surface.pixel(2, 9), qRgb(255, 255, 255));
}

TEST_F(OvbsUtils, Degrade) {
    vcl::TBitmap b;
    b.SetSize(11, 2);
    TOvDessinerObjet::DrawGradient(b.Canvas(), {5, 5, 16, 7}, 1, {0x000000, 0x0000FF}, true);
    EXPECT_EQ(b.Image().pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(b.Image().pixel(10, 1), qRgb(231, 0, 0));
    EXPECT_EQ(b.Image().pixel(5, 0), qRgb(115, 0, 0));
}

TEST_F(OvbsUtils, SauvegardeCanvas) {
    vcl::TBitmap b;
    b.SetSize(4, 4);
    vcl::TCanvas& c = b.Canvas();
    c.Brush().Color = 0x123456;
    c.Font().Name = QStringLiteral("Liberation Serif");
    IPtr<IRestaureCanvas> sauvegarde(Creer<TOvSauvegardeCanvas>(c));
    c.Brush().Color = 0;
    c.Pen().Color = 0xFF;
    c.Font().Name = QStringLiteral("Autre");
    sauvegarde->Restaure(c);
    EXPECT_EQ(c.Brush().Color, 0x123456);
    EXPECT_EQ(c.Pen().Color, clBlack);
    EXPECT_EQ(c.Font().Name, QStringLiteral("Liberation Serif"));
}

TEST_F(OvbsUtils, MesuresSelonPolice) {
    vcl::TFont police;
    police.Name = QStringLiteral("Liberation Sans");
    police.Height = -12;
    EXPECT_GT(TOvRetaillageObjet::LargeurTexteSelonPolice(police, QStringLiteral("MMMM")),
              TOvRetaillageObjet::LargeurTexteSelonPolice(police, QStringLiteral("M")));
    EXPECT_GT(TOvRetaillageObjet::HauteurTexteSelonPolice(police, QStringLiteral("M")), 10);
    EXPECT_EQ(TOvRetaillageObjet::LargeurTexteSelonPolice(police, QString()), 0);
}

} // namespace

namespace {

// A parent that paints its client area red.
class TParentRouge : public vcl::TCustomControl {
protected:
    void Paint() override {
        Canvas().Brush().Color = 0x0000FF;
        Canvas().FillRect(ClientRect());
    }
};

TEST_F(OvbsUtils, FondDuParent) {
    TParentRouge parent;
    parent.SetBounds(0, 0, 40, 30);
    parent.Widget();
    vcl::TCustomControl enfant;
    enfant.SetParent(&parent);
    enfant.SetBounds(10, 5, 8, 8);

    vcl::TBitmap fond;
    fond.SetSize(8, 8);
    fond.Canvas().Brush().Color = 0x00FF00;
    fond.Canvas().FillRect({0, 0, 8, 8});
    TOvDessinerObjet::DoTrans(fond.Canvas(), &enfant, false);
    const QRgb effacement = fond.Image().pixel(3, 3);
    EXPECT_NE(effacement, qRgb(0, 255, 0)) << "the parent's background was drawn";
    TOvDessinerObjet::DoTrans(fond.Canvas(), &enfant, true);
    EXPECT_EQ(fond.Image().pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(fond.Image().pixel(7, 7), qRgb(255, 0, 0));

    // Without a parent, or on a canvas whose painter is unknown, nothing.
    vcl::TCustomControl seul;
    fond.Canvas().FillRect({0, 0, 8, 8});
    TOvDessinerObjet::DoTrans(fond.Canvas(), &seul, true);
    EXPECT_EQ(fond.Image().pixel(0, 0), qRgb(0, 255, 0));
    QImage autre(8, 8, QImage::Format_RGB32);
    autre.fill(Qt::black);
    {
        vcl::TCanvas c(autre);
        DessinerFondParent(c, &enfant, true);
    }
    EXPECT_EQ(autre.pixel(0, 0), qRgb(0, 0, 0));
}

TEST_F(OvbsUtils, RectangleEcran) {
    TParentRouge parent;
    parent.SetBounds(100, 50, 40, 30);
    vcl::TCustomControl enfant;
    enfant.SetParent(&parent);
    enfant.SetBounds(10, 5, 8, 6);
    TRect r;
    RectangleEcranControle(&enfant, r);
    const TPoint origine = parent.ClientToScreen({0, 0});
    EXPECT_EQ(r, (TRect{origine.X + 10, origine.Y + 5, origine.X + 18, origine.Y + 11}));
    RectangleEcranControle(&parent, r);
    EXPECT_EQ(r, (TRect{100, 50, 140, 80}));
}

} // namespace
