#include "ui/controls/OvbsSkinData.h"

#include "platform/vcl/Images.h"
#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <gtest/gtest.h>

using namespace vsm;

namespace {

QRgb Qt(TColor ACouleur) {
    const TypeCouleurRGB c = TUtilitairesCouleur::GetRGB(ACouleur);
    return qRgb(c.Rouge, c.Vert, c.Bleu);
}

// A picture drawn in the palette of colour set 3, one pixel per shade, a grey
// and magenta at the end.
QImage ImageJeu3() {
    const TJeuxCouleurs& j = JeuDeCouleurs(cJeuCouleursImages);
    const TColor pixels[] = {j.CouleurSombre, j.CouleurFoncee, j.CouleurMoyen2, j.CouleurMoyen1, j.CouleurClaire,
                             j.CouleurLegere, j.CouleurLight,  0x808080,        0xFF00FF};
    QImage image(9, 1, QImage::Format_RGB32);
    for (int i = 0; i < 9; ++i)
        image.setPixel(i, 0, Qt(pixels[i]));
    return image;
}

std::unique_ptr<vcl::TBitmap> Bitmap(const QImage& AImage) {
    auto b = std::make_unique<vcl::TBitmap>();
    b->SetImage(AImage);
    return b;
}

QByteArray SkinAvecImages() {
    QByteArray images;
    for (const char* nom : {"Bouton", "ArrowMask", "CI_Button"}) {
        QByteArray png;
        QBuffer tampon(&png);
        tampon.open(QIODevice::WriteOnly);
        ImageJeu3().save(&tampon, "PNG");
        if (!images.isEmpty())
            images += ',';
        images += QByteArray("\"") + nom + "\": \"" + png.toBase64() + "\"";
    }
    return "{\"images\": {" + images + "}}";
}

class OvbsSkinData : public ::testing::Test {
protected:
    void SetUp() override {
        essai::AssurerApplicationGraphique();
        FSkin.LoadFromBytes(SkinAvecImages());
        ASSERT_EQ(FSkin.ActivePictures().size(), 3u);
    }
    vcl::TBitmap& ImageSkin(const QString& ANom) {
        return *FSkin.ActivePictures()[size_t(FSkin.GetPictureIndex(ANom))];
    }
    TOvbsSkinData FSkin;
};

TEST_F(OvbsSkinData, PolicesParEmplacement) {
    for (int i = 0; i < 7; ++i) {
        const vcl::TFont& f = FSkin.GetPolice(i);
        EXPECT_EQ(f.Name, QStringLiteral("Arial")) << i;
        EXPECT_EQ(f.Height, -11) << i;
        EXPECT_EQ(f.Style.Contient(vcl::TFontStyle::fsBold), i == 3 || i == 5 || i == 6) << i;
    }
    EXPECT_EQ(FSkin.GetPolice(3).Color, clWhite);
    EXPECT_EQ(FSkin.GetPolice(0).Color, clBlack);
    EXPECT_EQ(FSkin.GetPolice(6).Color, vcl::TFont().Color);
    // A slot without a font gets the default one.
    EXPECT_EQ(FSkin.GetPolice(9), vcl::TFont());
}

TEST_F(OvbsSkinData, PremierJeuPuisChangementsSansDerive) {
    EXPECT_TRUE(FSkin.SkinJeuxCouleurs().EstVide());
    FSkin.AjouterImage(Bitmap(ImageJeu3()), QStringLiteral("MonsieurFiche"));
    FSkin.SetSkinJeuxCouleurs(JeuDeCouleurs(3));
    // Nothing re-tinted: the pictures are taken as drawn in set 3.
    EXPECT_EQ(ImageSkin(QStringLiteral("Bouton")).Image().pixel(0, 0), Qt(JeuDeCouleurs(3).CouleurSombre));
    EXPECT_EQ(FSkin.JeuxCouleursNatif(), JeuDeCouleurs(3));
    EXPECT_TRUE(FSkin.AvecCopiesOriginales());

    FSkin.SetSkinJeuxCouleurs(JeuDeCouleurs(5));
    const TJeuxCouleurs& iris = JeuDeCouleurs(5);
    for (vcl::TBitmap* b :
         {&ImageSkin(QStringLiteral("Bouton")), FSkin.ImageEnregistree(QStringLiteral("monsieurfiche"))}) {
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Image().pixel(0, 0), Qt(iris.CouleurSombre));
        EXPECT_EQ(b->Image().pixel(6, 0), Qt(iris.CouleurLight));
        EXPECT_EQ(b->Image().pixel(7, 0), qRgb(128, 128, 128)) << "a coloured target leaves greys";
        EXPECT_EQ(b->Image().pixel(8, 0), qRgb(255, 0, 255));
    }
    // Masks and control images keep their colours.
    EXPECT_EQ(ImageSkin(QStringLiteral("ArrowMask")).Image(), ImageJeu3());
    EXPECT_EQ(ImageSkin(QStringLiteral("CI_Button")).Image(), ImageJeu3());
    EXPECT_EQ(FSkin.SkinJeuxCouleurs(), iris);

    // A grey target re-tints greys too.
    FSkin.SetSkinJeuxCouleurs(JeuDeCouleurs(0));
    EXPECT_NE(ImageSkin(QStringLiteral("Bouton")).Image().pixel(7, 0), qRgb(128, 128, 128));
    EXPECT_EQ(ImageSkin(QStringLiteral("Bouton")).Image().pixel(0, 0), Qt(JeuDeCouleurs(0).CouleurSombre));

    // Back to the native set: the untouched pictures.
    FSkin.SetSkinJeuxCouleurs(JeuDeCouleurs(3));
    EXPECT_EQ(ImageSkin(QStringLiteral("Bouton")).Image(), ImageJeu3());
    EXPECT_EQ(FSkin.ImageEnregistree(QStringLiteral("MonsieurFiche"))->Image(), ImageJeu3());
}

TEST_F(OvbsSkinData, ImageAjouteeApresLePremierJeu) {
    FSkin.SetSkinJeuxCouleurs(JeuDeCouleurs(3));
    FSkin.SetSkinJeuxCouleurs(JeuDeCouleurs(16));
    FSkin.AjouterImage(Bitmap(ImageJeu3()), QStringLiteral("Punaise"), nullptr, true);
    vcl::TBitmap* b = FSkin.ImageEnregistree(QStringLiteral("PUNAISE"));
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->Transparent());
    EXPECT_EQ(b->TransparentColor(), 0xFF00FF);
    EXPECT_EQ(b->Image().pixel(1, 0), Qt(JeuDeCouleurs(16).CouleurFoncee));
    // Its untouched copy is kept: a later change starts again from it.
    FSkin.SetSkinJeuxCouleurs(JeuDeCouleurs(3));
    EXPECT_EQ(FSkin.ImageEnregistree(QStringLiteral("Punaise"))->Image(), ImageJeu3());
    EXPECT_EQ(FSkin.ImageEnregistree(QStringLiteral("Absente")), nullptr);
}

TEST_F(OvbsSkinData, RecoloriageEtEchecs) {
    vcl::TBitmap vide;
    auto b = Bitmap(ImageJeu3());
    const TJeuxCouleurs& cible = JeuDeCouleurs(17);
    // The first failure leaves what follows untouched.
    EXPECT_FALSE(FSkin.AppliquerJeuDeCouleurs({&vide, b.get()}, JeuDeCouleurs(3), false, &cible));
    EXPECT_EQ(b->Image(), ImageJeu3());
    EXPECT_TRUE(FSkin.AppliquerJeuDeCouleurs({b.get()}, JeuDeCouleurs(3), false, &cible));
    EXPECT_EQ(b->Image().pixel(2, 0), Qt(cible.CouleurMoyen2));

    EXPECT_TRUE(TOvbsSkinData::ChangerCouleur(std::vector<vcl::TBitmap*>{}, 1, false, 2));
    auto c = Bitmap(ImageJeu3());
    EXPECT_TRUE(TOvbsSkinData::ChangerCouleur(*c, JeuDeCouleurs(3).CouleurFoncee, true, 0x0000FF));
    EXPECT_EQ(c->Image().pixel(1, 0), qRgb(255, 0, 0));
    EXPECT_EQ(c->Image().pixel(0, 0), ImageJeu3().pixel(0, 0));
}

TEST_F(OvbsSkinData, RechargerImages) {
    QTemporaryDir dossier;
    ASSERT_TRUE(ImageJeu3().save(dossier.filePath(QStringLiteral("Outils.bmp"))));
    const QStringList anciens = vcl::PoserDossiersRessources({dossier.path()});
    QImage blanche(3, 3, QImage::Format_RGB32);
    blanche.fill(Qt::white);
    FSkin.AjouterImage(Bitmap(blanche), QStringLiteral("Outils"));
    FSkin.AjouterImage(Bitmap(blanche), QStringLiteral("Absente"));
    FSkin.SetSkinJeuxCouleurs(JeuDeCouleurs(3));
    FSkin.SetSkinJeuxCouleurs(JeuDeCouleurs(8));
    FSkin.RechargerImages();
    vcl::TBitmap* outils = FSkin.ImageEnregistree(QStringLiteral("Outils"));
    EXPECT_EQ(outils->Width(), 9);
    EXPECT_EQ(outils->Image().pixel(0, 0), Qt(JeuDeCouleurs(8).CouleurSombre));
    EXPECT_EQ(FSkin.ImageEnregistree(QStringLiteral("Absente"))->Width(), 2) << "the placeholder";
    // The untouched copy follows the reload.
    FSkin.SetSkinJeuxCouleurs(JeuDeCouleurs(3));
    EXPECT_EQ(FSkin.ImageEnregistree(QStringLiteral("Outils"))->Image(), ImageJeu3());
    vcl::PoserDossiersRessources(anciens);
}

} // namespace
