#include "ui/controls/OvbsSkinControles.h"

#include "platform/vcl/Images.h"
#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"
#include "ui/controls/OvCouleurs.h"
#include "ui/controls/OvbsSkinData.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

using namespace vsm;

namespace {

// A skin with a gauge picture (grey frame on the left, green progress part
// on the right), a panel description and a scroll-bar description.
QByteArray Skin() {
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(QColor(0x80, 0x80, 0x80));
    QPainter(&image).fillRect(10, 0, 10, 10, QColor(0x33, 0xFF, 0x33));
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    return QStringLiteral(R"({"version": 1,
        "controles": {
          "gauge": {"Picture": "jauge", "SkinRect": "0,0,10,10", "ProgressRect": "10,0,20,10"},
          "panel": {"Picture": "jauge"},
          "hscrollbar": {"Picture": "jauge", "SkinRect": "0,0,10,10", "DisabledStretch": "1,2,3,4,5,6,7,8"}},
        "images": {"jauge": "%1"}})")
        .arg(QString::fromLatin1(png.toBase64()))
        .toUtf8();
}

class ControlesSkin : public ::testing::Test {
protected:
    void SetUp() override {
        essai::AssurerApplicationGraphique();
        FSkin.LoadFromBytes(Skin());
        FSkin.SetSkinJeuxCouleurs(JeuDeCouleurs(0));
    }
    static TColor Progression(const TOvbsSkinGauge& AJauge) {
        vcl::TBitmap partie;
        partie.SetImage(AJauge.Picture()->Image().copy(10, 0, 10, 10));
        return TUtilitairesCouleur::CouleurDominante(partie);
    }
    TOvbsSkinData FSkin;
};

TEST_F(ControlesSkin, JaugeRecoloreeDansSaCouleur) {
    TOvbsSkinGauge verte, rouge;
    EXPECT_EQ(verte.Height(), 17);
    EXPECT_EQ(verte.OvCouleur(), TColor(0x33FF33));
    rouge.SetOvCouleur(TColor(0x0000FF)); // before any skin: nothing to re-tint
    verte.Skinnable().SetOvSkinData(&FSkin);
    rouge.Skinnable().SetOvSkinData(&FSkin);
    EXPECT_EQ(verte.CouleurDominante(), TColor(0x33FF33));
    EXPECT_EQ(Progression(verte), TColor(0x33FF33));
    const TColor rougeObtenu = Progression(rouge);
    EXPECT_NE(rougeObtenu, TColor(0x33FF33));

    // Each gauge re-tints its own copy; the skin's picture stays green.
    EXPECT_NE(verte.Picture(), rouge.Picture());
    vcl::TBitmap partage;
    partage.SetImage(FSkin.ActivePictures()[0]->Image().copy(10, 0, 10, 10));
    EXPECT_EQ(TUtilitairesCouleur::CouleurDominante(partage), TColor(0x33FF33));

    // A new colour re-tints from the previous one; back to green gives green.
    verte.SetOvCouleur(TColor(0x0000FF));
    EXPECT_EQ(Progression(verte), rougeObtenu);
    verte.SetOvCouleur(TColor(0x33FF33));
    EXPECT_EQ(Progression(verte), TColor(0x33FF33));
    EXPECT_EQ(Progression(rouge), rougeObtenu);
}

TEST_F(ControlesSkin, RegionSelonLaDescription) {
    TOvbsSkinPanel panneau;
    panneau.SetBounds(0, 0, 40, 17);
    panneau.HandleNeeded();
    panneau.SetSkinDataName(QStringLiteral("inconnu"));
    panneau.Skinnable().SetOvSkinData(&FSkin);
    EXPECT_EQ(panneau.Description(), nullptr);
    EXPECT_TRUE(panneau.WindowRgn().Vide());

    TOvbsSkinPanel decrit;
    decrit.SetBounds(0, 0, 40, 17);
    decrit.HandleNeeded();
    decrit.Skinnable().SetOvSkinData(&FSkin);
    ASSERT_NE(decrit.Description(), nullptr);
    EXPECT_FALSE(decrit.WindowRgn().Vide());
    EXPECT_TRUE(decrit.WindowRgn().Contient({20, 8}));
}

TEST_F(ControlesSkin, PanneauDEditionBarreEtCurseur) {
    TOvbsSkinPanelEdit edition;
    edition.SetBounds(0, 0, 50, 17);
    EXPECT_EQ(edition.RectangleEdition(0), (vcl::TRect{2, 1, 48, 16}));
    EXPECT_TRUE(edition.Font().Style.Contient(vcl::TFontStyle::fsBold));

    TOvbsSkinScrollBar barre;
    barre.Skinnable().SetOvSkinData(&FSkin);
    EXPECT_EQ(barre.RectImageInactive(), (vcl::TRect{0, 0, 10, 10})); // the normal part by default
    EXPECT_EQ(barre.EtirementsInactifs()[7], 8);

    TOvbsSkinSlider curseur;
    EXPECT_EQ(curseur.Height(), 17);
    FSkin.SetSkinJeuxCouleurs(JeuDeCouleurs(2));
    curseur.Skinnable().SetOvSkinData(&FSkin);
    EXPECT_EQ(curseur.Color, JeuDeCouleurs(2).CouleurLight);
}

TEST_F(ControlesSkin, SkinPrisAuPremierEffacement) {
    vcl::TCustomControl fiche;
    TOvCustomSkinnable compagnon(&fiche);
    compagnon.SetOvSkinData(&FSkin);
    TOvbsSkinListView liste;
    liste.SetParent(&fiche);
    EXPECT_FALSE(liste.Skinnable().IsInitialized());
    liste.SetBounds(0, 0, 30, 17);
    QImage image(30, 17, QImage::Format_RGB32);
    liste.HandleNeeded();
    liste.Widget()->render(&image); // paints, erasing the background first
    EXPECT_TRUE(liste.Skinnable().IsInitialized());
    compagnon.MarquerDestruction();
}

} // namespace
