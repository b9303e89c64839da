#include "ui/controls/OvGraphicType.h"

#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

using namespace vsm;

namespace {

TColor Rgb(int r, int g, int b) { return TUtilitairesCouleur::SetRGB(uint8_t(r), uint8_t(g), uint8_t(b)); }

TEST(DroitesParMorceaux, SegmentsEtExtrapolation) {
    TDroitesParMorceaux d;
    double y = -1;
    EXPECT_FALSE(d.CalculeYFromX(1, y));
    d.AjoutePoint(50, 80);
    EXPECT_FALSE(d.CalculeYFromX(1, y));
    d.AjoutePoint(0, 0);
    d.AjoutePoint(100, 100);
    d.AjoutePoint(50, 10); // the first point given for an X wins
    EXPECT_EQ(d.NombrePoints(), 3);
    struct {
        double X, Y;
    } cas[] = {{25, 40}, {75, 90}, {50, 80}, {0, 0}, {-10, -16}, {110, 104}};
    for (auto c : cas) {
        ASSERT_TRUE(d.CalculeYFromX(c.X, y));
        EXPECT_DOUBLE_EQ(y, c.Y) << c.X;
    }
}

class Recoloriage : public ::testing::Test {
protected:
    void SetUp() override { essai::AssurerApplicationGraphique(); }

    // One pixel per colour, in a row.
    static void Remplir(vcl::TBitmap& ABitmap, const std::vector<TColor>& ACouleurs) {
        QImage image(int(ACouleurs.size()), 1, QImage::Format_RGB32);
        for (size_t i = 0; i < ACouleurs.size(); ++i) {
            const TypeCouleurRGB c = TUtilitairesCouleur::GetRGB(ACouleurs[i]);
            image.setPixel(int(i), 0, qRgb(c.Rouge, c.Vert, c.Bleu));
        }
        ABitmap.SetImage(image);
    }
    static TColor Pixel(const vcl::TBitmap& ABitmap, int AX) {
        const QRgb p = ABitmap.Image().pixel(AX, 0);
        return Rgb(qRed(p), qGreen(p), qBlue(p));
    }
};

TEST_F(Recoloriage, CorrespondancesEtCouleursLaissees) {
    TBitmapChangeColor moteur;
    moteur.AjouterCouleursEnCorrespondance(Rgb(10, 200, 30), Rgb(200, 10, 30));
    moteur.AjouterCouleursEnCorrespondance(Rgb(1, 2, 3), 0); // black cannot be a target
    vcl::TBitmap b;
    const std::vector<TColor> avant{Rgb(10, 200, 30),   Rgb(1, 2, 3), Rgb(255, 0, 255),
                                    Rgb(128, 128, 128), clWhite,      clBlack};
    Remplir(b, avant);
    ASSERT_TRUE(moteur.ChangeImage(b));
    EXPECT_EQ(b.PixelFormat(), vcl::TPixelFormat::pf32bit);
    EXPECT_EQ(Pixel(b, 0), Rgb(200, 10, 30));
    EXPECT_NE(Pixel(b, 1), Rgb(1, 2, 3)) << "no correspondence: moved along the curves";
    for (int i = 2; i < 6; ++i)
        EXPECT_EQ(Pixel(b, i), avant[size_t(i)]) << i;

    // Without the grey and transparency exceptions, greys and magenta move.
    TBitmapChangeColor tout;
    tout.SetIgnoreNiveauxGris(false);
    tout.SetTransparent(false);
    tout.AjouterCouleursEnCorrespondance(Rgb(128, 128, 128), Rgb(0, 0, 200));
    tout.AjouterCouleursEnCorrespondance(Rgb(255, 0, 255), Rgb(0, 200, 0));
    Remplir(b, avant);
    ASSERT_TRUE(tout.ChangeImage(b));
    EXPECT_EQ(Pixel(b, 2), Rgb(0, 200, 0));
    EXPECT_EQ(Pixel(b, 3), Rgb(0, 0, 200));
    EXPECT_EQ(Pixel(b, 4), clWhite);
    EXPECT_EQ(Pixel(b, 5), clBlack);
}

TEST_F(Recoloriage, SeulementLesCouleursDuJeu) {
    TBitmapChangeColor moteur;
    moteur.SetChangeSeulementCouleursDuJeuDeCouleur(true);
    moteur.AjouterCouleursEnCorrespondance(Rgb(10, 200, 30), Rgb(200, 10, 30));
    vcl::TBitmap b;
    Remplir(b, {Rgb(10, 200, 30), Rgb(40, 90, 200)});
    ASSERT_TRUE(moteur.ChangeImage(b));
    EXPECT_EQ(Pixel(b, 0), Rgb(200, 10, 30));
    EXPECT_EQ(Pixel(b, 1), Rgb(40, 90, 200));
}

TEST_F(Recoloriage, CourbesDesCorrespondances) {
    // V 50 -> 80 only: (0,0), (50,80), (100,100); the hue of the destination.
    TBitmapChangeColor moteur;
    moteur.AjouterCouleursEnCorrespondance(Rgb(128, 0, 0), Rgb(0, 204, 0));
    vcl::TBitmap b;
    Remplir(b, {Rgb(64, 0, 0)}); // V 25
    ASSERT_TRUE(moteur.ChangeImage(b));
    double y = 0;
    ASSERT_TRUE(moteur.CourbeValeur().CalculeYFromX(25, y));
    EXPECT_DOUBLE_EQ(y, 40);
    ASSERT_TRUE(moteur.CourbeValeur().CalculeYFromX(75, y));
    EXPECT_DOUBLE_EQ(y, 90);
    EXPECT_EQ(moteur.Teinte(), 120);
    EXPECT_EQ(Pixel(b, 0), TUtilitairesCouleur::HSVtoRGB(120, 100, 40));
}

TEST_F(Recoloriage, BitmapVide) {
    TBitmapChangeColor moteur;
    vcl::TBitmap b;
    EXPECT_FALSE(moteur.ChangeImage(b));
    EXPECT_EQ(b.PixelFormat(), vcl::TPixelFormat::pfDevice);
}

class Ressources : public ::testing::Test {
protected:
    void SetUp() override {
        essai::AssurerApplicationGraphique();
        ASSERT_TRUE(FDossier.isValid());
        QImage image(3, 2, QImage::Format_RGB32);
        image.fill(qRgb(10, 20, 30));
        ASSERT_TRUE(image.save(FDossier.filePath(QStringLiteral("PETITE.png"))));
        ASSERT_TRUE(image.save(FDossier.filePath(QStringLiteral("Photo.jpg"))));
        FAnciens = vcl::PoserDossiersRessources({FDossier.path()});
    }
    void TearDown() override { vcl::PoserDossiersRessources(FAnciens); }

    QTemporaryDir FDossier;
    QStringList FAnciens;
};

TEST_F(Ressources, ChargementParNom) {
    // Resource names ignore case: found under the upper-case name.
    auto b = ChargerGraphiqueRessource<vcl::TBitmap>(QStringLiteral("Petite"));
    EXPECT_EQ(b->Width(), 3);
    EXPECT_EQ(b->Height(), 2);
    auto png = ChargerGraphiqueRessource<TOvPngImage>(QStringLiteral("PETITE"));
    EXPECT_EQ(png->Width(), 3);
    auto jpeg = ChargerGraphiqueRessource<vcl::TJPEGImage>(QStringLiteral("Photo"));
    EXPECT_EQ(jpeg->Width(), 3);
    // Only TOvPngImage itself is loaded; another PNG class comes back unloaded.
    auto autre = ChargerGraphiqueRessource<vcl::TPngImage>(QStringLiteral("PETITE"));
    EXPECT_TRUE(autre->Empty());
}

TEST_F(Ressources, AbsenteOuHorsDuDossier) {
    for (const QString& nom :
         {QStringLiteral("Absente"), QStringLiteral("../PETITE"), QStringLiteral("a/b"), QString()}) {
        auto png = ChargerGraphiqueRessource<TOvPngImage>(nom);
        EXPECT_EQ(png->Width(), 2) << nom.toStdString();
        EXPECT_EQ(png->Height(), 2);
        auto b = ChargerGraphiqueRessource<vcl::TBitmap>(nom);
        EXPECT_EQ(b->Width(), 2);
    }
    EXPECT_FALSE(vcl::ChercherRessource(QStringLiteral("../PETITE"), vcl::TypeRessource::trPng));
    EXPECT_THROW(vcl::LireRessource(QStringLiteral("Absente"), vcl::TypeRessource::trPng), vcl::EResNotFound);
}

TEST_F(Ressources, TexteSurGraphique) {
    TTraitementImageEcriture t(&ClasseGraphique<TOvPngImage>, QStringLiteral("PETITE"), QStringLiteral("X"),
                               QStringLiteral("Liberation Sans"), 8, clBlack, {});
    std::unique_ptr<vcl::TGraphic> g = t.Traitement();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Width(), 3);
    EXPECT_EQ(static_cast<TOvPngImage&>(*g).TransparentColor(), 0xFF00FF);
}

TEST_F(Recoloriage, DessinCentreEtBitmapTransparent) {
    TOvPngImage png;
    QImage image(4, 2, QImage::Format_ARGB32);
    image.fill(qRgba(0, 0, 255, 255));
    image.setPixel(0, 0, qRgba(0, 0, 0, 0));
    png.SetImage(image);

    vcl::TBitmap cible;
    cible.SetSize(10, 10);
    cible.Canvas().Brush().Color = clWhite;
    cible.Canvas().FillRect({0, 0, 10, 10});
    DessinerGraphiqueCentre(png, cible.Canvas(), {0, 0, 10, 10});
    EXPECT_EQ(cible.Image().pixel(3, 4), qRgb(255, 255, 255)) << "transparent corner";
    EXPECT_EQ(cible.Image().pixel(4, 4), qRgb(0, 0, 255));
    // Wider than the rectangle: at its left edge.
    DessinerGraphiqueCentre(png, cible.Canvas(), {6, 0, 8, 2});
    EXPECT_EQ(cible.Image().pixel(7, 0), qRgb(0, 0, 255));
    EXPECT_EQ(cible.Image().pixel(6, 1), qRgb(0, 0, 255));

    vcl::TBitmap transparent;
    png.InitTransparentBitmap(transparent, 0xFF00FF);
    EXPECT_EQ(transparent.Width(), 4);
    EXPECT_TRUE(transparent.Transparent());
    EXPECT_EQ(transparent.TransparentColor(), 0xFF00FF);
    EXPECT_EQ(transparent.Image().pixel(0, 0), qRgb(255, 0, 255));
    EXPECT_EQ(transparent.Image().pixel(1, 0), qRgb(0, 0, 255));
}

} // namespace
