#include "ui/controls/OvCouleurs.h"

#include "platform/vcl/Controles.h"
#include "platform/vcl/Images.h"
#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

using namespace vsm;

namespace {

using U = TUtilitairesCouleur;

TEST(UtilitairesCouleur, OrdreDesOctets) {
    const TColor c = 0x336699; // red 99, green 66, blue 33
    const TypeCouleurRGB rgb = U::GetRGB(c);
    EXPECT_EQ(rgb.Bleu, 0x33);
    EXPECT_EQ(rgb.Vert, 0x66);
    EXPECT_EQ(rgb.Rouge, 0x99);
    EXPECT_EQ(rgb.Reserved, 0);
    EXPECT_EQ(U::SetRGB(rgb), c);
    EXPECT_EQ(U::SetRGB(0x99, 0x66, 0x33), c);
    // As a pixel, the opposite byte order.
    EXPECT_EQ(rgb.EnPixel(), 0x996633u);
}

TEST(UtilitairesCouleur, GrisEtIdentite) {
    EXPECT_TRUE(U::EstUnNiveauDeGris(TColor(0x808080)));
    EXPECT_FALSE(U::EstUnNiveauDeGris(TColor(0x808081)));
    TypeCouleurRGB a{1, 2, 3, 0};
    TypeCouleurRGB b{1, 2, 3, 0xFF};
    EXPECT_TRUE(U::CouleursIdentique(a, b));
    b.Vert = 4;
    EXPECT_FALSE(U::CouleursIdentique(a, b));
}

struct CasConversion {
    uint32_t Rgb; // red first
    double H, S, L, V;
    double SV; // saturation in HSV
};

class ConversionsCouleur : public ::testing::TestWithParam<CasConversion> {};

TColor DepuisRgb(uint32_t ARgb) { return U::SetRGB(uint8_t(ARgb >> 16), uint8_t(ARgb >> 8), uint8_t(ARgb)); }

TEST_P(ConversionsCouleur, VersHslEtHsvEtRetour) {
    const CasConversion& c = GetParam();
    const TColor couleur = DepuisRgb(c.Rgb);
    double h, s, l, v, sv;
    U::RGBtoHSL(couleur, h, s, l);
    EXPECT_EQ(h, c.H);
    EXPECT_EQ(s, c.S);
    EXPECT_EQ(l, c.L);
    U::RGBtoHSV(couleur, h, sv, v);
    EXPECT_EQ(h, c.H);
    EXPECT_EQ(sv, c.SV);
    EXPECT_EQ(v, c.V);
    // Whole-number components lose a little: the way back is close.
    const TypeCouleurRGB depart = U::GetRGB(couleur);
    for (TColor retour : {U::HSLtoRGB(c.H, c.S, c.L), U::HSVtoRGB(c.H, c.SV, c.V)}) {
        const TypeCouleurRGB r = U::GetRGB(retour);
        EXPECT_NEAR(r.Rouge, depart.Rouge, 3);
        EXPECT_NEAR(r.Vert, depart.Vert, 3);
        EXPECT_NEAR(r.Bleu, depart.Bleu, 3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Couleurs, ConversionsCouleur,
    ::testing::Values(CasConversion{0xFF0000, 0, 100, 50, 100, 100}, CasConversion{0xFFFFFF, 0, 0, 100, 100, 0},
                      CasConversion{0x000000, 0, 0, 0, 0, 0}, CasConversion{0x00FF00, 120, 100, 50, 100, 100},
                      CasConversion{0x0000FF, 240, 100, 50, 100, 100}, CasConversion{0x898C1C, 62, 67, 33, 55, 80}));

TEST(UtilitairesCouleur, Hsv360TombeDansLeDernierCas) {
    // i = 6 takes (v, p, q): magenta-like, not red.
    EXPECT_EQ(U::HSVtoRGB(360, 100, 100), DepuisRgb(0xFF00FF));
    EXPECT_EQ(U::HSVtoRGB(0, 100, 100), DepuisRgb(0xFF0000));
    EXPECT_EQ(U::HSLtoRGB(0, 0, 50), DepuisRgb(0x808080));
}

TEST(UtilitairesCouleur, CouleurDominante) {
    essai::AssurerApplicationGraphique();
    vcl::TBitmap vide;
    EXPECT_EQ(U::CouleurDominante(vide), 0);

    vcl::TBitmap b;
    b.SetSize(4, 3);
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 255));
    for (int x = 0; x < 3; ++x)
        image.setPixel(x, 0, qRgb(255, 0, 0));
    image.setPixel(0, 1, qRgb(0, 255, 0));
    b.SetImage(image);
    EXPECT_EQ(U::CouleurDominante(b), DepuisRgb(0x0000FF));
    EXPECT_EQ(b.PixelFormat(), vcl::TPixelFormat::pf32bit);

    // Half red (top row), half blue (bottom row): the bottom row is scanned
    // first, so blue reaches the final count first.
    QImage moitie(2, 2, QImage::Format_RGB32);
    moitie.setPixel(0, 0, qRgb(255, 0, 0));
    moitie.setPixel(1, 0, qRgb(255, 0, 0));
    moitie.setPixel(0, 1, qRgb(0, 0, 255));
    moitie.setPixel(1, 1, qRgb(0, 0, 255));
    b.SetImage(moitie);
    EXPECT_EQ(U::CouleurDominante(b), DepuisRgb(0x0000FF));
}

TEST(JeuxCouleurs, TableIntegree) {
    ASSERT_EQ(JeuxCouleurs().size(), 21u);
    const TJeuxCouleurs& gris = JeuDeCouleurs(0);
    EXPECT_EQ(gris.Nom, QStringLiteral("Souris"));
    EXPECT_EQ(gris.CouleurMoyen1, DepuisRgb(0xB3B3B3));
    const TJeuxCouleurs& olive = JeuDeCouleurs(cJeuCouleursImages);
    EXPECT_EQ(olive.Nom, QStringLiteral("Olive"));
    EXPECT_EQ(olive.CouleurLight, DepuisRgb(0xFEFFE5));
    EXPECT_EQ(olive.CouleurSombre, DepuisRgb(0x63660A));
    EXPECT_EQ(JeuDeCouleurs(7).Nom, QStringLiteral("Givré"));
    EXPECT_EQ(JeuDeCouleurs(20).Nom, QStringLiteral("Azur"));
    EXPECT_EQ(JeuDeCouleurs(20).CouleurSombre, DepuisRgb(0x0063D4));
    EXPECT_THROW(JeuDeCouleurs(21), std::out_of_range);
    for (const TJeuxCouleurs& j : JeuxCouleurs())
        EXPECT_FALSE(j.EstVide()) << j.Nom.toStdString();
}

TEST(JeuxCouleurs, VideSansLegere2) {
    TJeuxCouleurs j;
    EXPECT_TRUE(j.EstVide());
    j.CouleurLegere2 = 0x123456;
    EXPECT_TRUE(j.EstVide());
    j.CouleurLight = 1;
    EXPECT_FALSE(j.EstVide());
}

// Counts the repaints asked of it.
class TControleCompteur : public vcl::TCustomControl {
public:
    int Invalidations = 0;
    void Invalidate() override {
        ++Invalidations;
        vcl::TCustomControl::Invalidate();
    }
};

TEST(OvCouleurActive, ValeursEtRepeinture) {
    essai::AssurerApplicationGraphique();
    TOvCouleurActive sansControle(nullptr);
    EXPECT_EQ(sansControle.CouleurActive(), clBlack);
    EXPECT_EQ(sansControle.CouleurInactive(), DepuisRgb(0xB3B3B3));
    sansControle.SetCouleurActive(0x0000FF);
    EXPECT_EQ(sansControle.GetCouleur(true), 0x0000FF);

    TControleCompteur controle;
    TOvCouleurActive c(&controle);
    c.SetCouleur(false, 0x00FF00);
    EXPECT_EQ(c.GetCouleur(false), 0x00FF00);
    EXPECT_EQ(c.GetCouleur(true), clBlack);
    c.SetCouleurActive(0x111111);
    c.SetCouleurInactive(0x222222);
    EXPECT_EQ(controle.Invalidations, 3);
}

} // namespace
