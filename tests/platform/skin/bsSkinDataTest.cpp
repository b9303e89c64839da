#include "platform/skin/bsSkinData.h"

#include "platform/vcl/Images.h"
#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>

#include <gtest/gtest.h>

using namespace vsm;
using namespace vsm::skin;

namespace {

QByteArray PngBase64(QRgb ACouleur) {
    QImage image(2, 1, QImage::Format_RGB32);
    image.fill(ACouleur);
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    return octets.toBase64();
}

class SkinData : public ::testing::Test {
protected:
    void SetUp() override { essai::AssurerApplicationGraphique(); }
};

TEST_F(SkinData, LectureDUnSkin) {
    TbsSkinData s;
    EXPECT_TRUE(s.Empty());
    const QByteArray skin = "{\"version\": 1,"
                            " \"controles\": {\"panel\": {\"bordure\": \"1\"}, \"button\": {}},"
                            " \"couleurs\": {\"FondFenetre\": \"FF0000\"},"
                            " \"images\": {\"ArrowMask\": \"" +
                            PngBase64(qRgb(0, 0, 255)) + "\"}}";
    QBuffer flux;
    flux.setData(skin);
    flux.open(QIODevice::ReadOnly);
    s.LoadFromStream(flux);
    EXPECT_FALSE(s.Empty());
    // Descriptions lie in the order of their names.
    EXPECT_EQ(s.GetControlIndex(QStringLiteral("button")), 0);
    EXPECT_EQ(s.GetControlIndex(QStringLiteral("PANEL")), 1);
    EXPECT_EQ(s.GetControlIndex(QStringLiteral("edit")), -1);
    ASSERT_NE(s.ControlData(1), nullptr);
    EXPECT_EQ(s.ControlData(1)->Proprietes.value(QStringLiteral("bordure")), QStringLiteral("1"));
    EXPECT_EQ(s.ControlData(5), nullptr);
    EXPECT_EQ(s.GetColor(QStringLiteral("fondfenetre"), 7), 0x0000FF);
    EXPECT_EQ(s.GetColor(QStringLiteral("autre"), 7), 7);
    ASSERT_EQ(s.ActivePictures().size(), 1u);
    EXPECT_EQ(s.PictureNames(), QStringList{QStringLiteral("ArrowMask")});
    EXPECT_EQ(s.GetPictureIndex(QStringLiteral("arrowmask")), 0);
    EXPECT_EQ(s.ActivePictures()[0]->Width(), 2);
}

TEST_F(SkinData, UnSkinIllisibleNeChangeRien) {
    TbsSkinData s;
    s.LoadFromBytes("{\"controles\": {\"panel\": {}}}");
    for (const QByteArray& mauvais :
         {QByteArray("pas du json"), QByteArray("[1]"), QByteArray("{\"version\": 2}"),
          QByteArray("{\"couleurs\": {\"a\": \"12345\"}}"), QByteArray("{\"controles\": {\"a\": 3}}"),
          QByteArray("{\"images\": {\"a\": \"AAAA\"}}")}) {
        EXPECT_THROW(s.LoadFromBytes(mauvais), ESkinData) << mauvais.constData();
        EXPECT_EQ(s.GetControlIndex(QStringLiteral("panel")), 0);
    }
    EXPECT_THROW(s.LoadFromResourceName(QStringLiteral("SKIN_ABSENT")), vcl::EResNotFound);
}

class TControleEssai : public TbsControleSkin {
public:
    TFamilleControleSkin FamilleSkin() const override { return TFamilleControleSkin::fcControleSkin; }
};

TEST_F(SkinData, ControleDuMoteur) {
    TbsSkinData s;
    s.LoadFromBytes("{\"controles\": {\"edit\": {}, \"panel\": {}}}");
    TControleEssai c;
    c.SetSkinDataName(QStringLiteral("panel"));
    c.SetSkinData(&s);
    EXPECT_EQ(c.SkinData(), &s);
    EXPECT_EQ(c.IndexSkin(), 1);
    c.SetSkinData(nullptr);
    EXPECT_EQ(c.IndexSkin(), -1);
}

} // namespace
