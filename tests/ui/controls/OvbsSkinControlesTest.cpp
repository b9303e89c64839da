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

#include <vector>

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

// A vertical bar 17 wide and 117 high: arrows of 17 at each end, a track of
// 83 between them.
class BarreDefilement : public ::testing::Test {
protected:
    void SetUp() override {
        Barre.SetVertical(true);
        Barre.SetBounds(0, 0, 17, 117);
        Barre.SetRange(1, 1000, 100);
        Barre.OnScroll = [this](TOvbsSkinScrollBar*, int ACode) { Codes.push_back(ACode); };
        Barre.OnChange = [this](vcl::TCustomControl*) { ++Changements; };
    }
    void Clic(int AY) {
        Barre.PerformMouseDown(vcl::TMouseButton::mbLeft, vcl::ssLeft, 8, AY);
        Barre.PerformMouseUp(vcl::TMouseButton::mbLeft, 0, 8, AY);
    }
    TOvbsSkinScrollBar Barre;
    std::vector<int> Codes;
    int Changements = 0;
};

TEST_F(BarreDefilement, PositionStaysWithinTheRangeLessThePage) {
    EXPECT_EQ(Barre.SkinDataName(), QStringLiteral("vscrollbar"));
    EXPECT_TRUE(Barre.SetPosition(5000));
    EXPECT_EQ(Barre.Position, 901);
    EXPECT_EQ(Changements, 1);
    EXPECT_TRUE(Barre.SetPosition(901)); // no change, no event
    EXPECT_EQ(Changements, 1);
    // A smaller range clamps the position without any event.
    Barre.SetRange(1, 300, 100);
    EXPECT_EQ(Barre.Position, 201);
    EXPECT_EQ(Changements, 1);
    // A page larger than the range is cut to it.
    Barre.SetRange(1, 50, 80);
    EXPECT_EQ(Barre.PageSize, 50);
    EXPECT_EQ(Barre.Position, 1);
}

TEST_F(BarreDefilement, RefusedChangeLeavesTheThumbWhereItIs) {
    bool permis = false;
    Barre.SurRequeteChangementPosition = [&](TOvbsSkinScrollBar*) { return permis; };
    EXPECT_FALSE(Barre.SetPosition(300));
    EXPECT_EQ(Barre.Position, 1);
    EXPECT_EQ(Changements, 0);
    permis = true;
    EXPECT_TRUE(Barre.SetPosition(300));
    EXPECT_EQ(Barre.Position, 300);
}

TEST_F(BarreDefilement, ClicksGiveArrowAndPageCodesWithoutMovingTheThumb) {
    Barre.SetPosition(450); // the thumb sits in the middle of the track
    const vcl::TRect pouce = Barre.RectanglePouce();
    Clic(5);
    Clic(112);
    Clic(pouce.Top - 2);
    Clic(pouce.Bottom + 2);
    EXPECT_EQ(Codes, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Barre.Position, 450);
    Barre.SetEnabled(false);
    Clic(5);
    EXPECT_EQ(Codes.size(), 4u);
}

TEST_F(BarreDefilement, DraggingTheThumbMovesThePositionToTheEnds) {
    const vcl::TRect pouce = Barre.RectanglePouce();
    EXPECT_EQ(pouce.Top, 17);
    Barre.PerformMouseDown(vcl::TMouseButton::mbLeft, vcl::ssLeft, 8, pouce.Top + 2);
    Barre.PerformMouseMove(vcl::ssLeft, 8, 200);
    EXPECT_EQ(Barre.Position, 901);
    Barre.PerformMouseMove(vcl::ssLeft, 8, -50);
    EXPECT_EQ(Barre.Position, 1);
    Barre.PerformMouseUp(vcl::TMouseButton::mbLeft, 0, 8, 0);
    Barre.PerformMouseMove(0, 8, 200); // released: nothing follows the mouse
    EXPECT_EQ(Barre.Position, 1);
    EXPECT_TRUE(Codes.empty());
}

} // namespace
