#include "ui/controls/OvLabelVerrMaj.h"

#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"

#include "platform/vcl/EtatTouches.h"
#include "platform/vcl/Images.h"
#include "ui/controls/OvGraphicType.h"
#include "ui/controls/OvSkinPanel.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

using namespace vsm;

namespace {

class LabelVerrMaj : public ::testing::Test {
protected:
    void SetUp() override {
        essai::AssurerApplicationGraphique();
        vcl::UtiliserMinuteriesVirtuelles(true);
        FAncienne = vcl::PoserSourceEtatTouches(
            [this](int AVk) -> int16_t { return AVk == vcl::VK_CAPITAL ? FEtat : int16_t(0); });
        FParent.SetBounds(0, 0, 400, 100);
    }
    void TearDown() override {
        vcl::PoserSourceEtatTouches(FAncienne);
        vcl::UtiliserMinuteriesVirtuelles(false);
    }
    int16_t FEtat = 0;
    vcl::TSourceEtatTouches FAncienne;
    TOvSkinPanel FParent;
};

TEST_F(LabelVerrMaj, ShownOnlyWhileCapsLockIsOnAndNotHeld) {
    TOvLabelVerrMaj l;
    l.SetParent(&FParent);
    EXPECT_FALSE(l.Visible());
    struct Cas {
        int16_t Etat;
        bool Visible;
    } cas[] = {
        {1, true},                // on
        {0, false},               // off
        {int16_t(0x8001), false}, // on, key held down
        {int16_t(0x8000), false}, // off, key held down
        {1, true},
    };
    for (const Cas& c : cas) {
        FEtat = c.Etat;
        vcl::AvancerMinuteries(499);
        vcl::AvancerMinuteries(1); // within 500 ms
        EXPECT_EQ(l.Visible(), c.Visible) << c.Etat;
    }
}

TEST_F(LabelVerrMaj, NoTimerInTheDesigner) {
    vcl::TCustomControl concepteur;
    concepteur.SetDesigning(true);
    FEtat = 1;
    TOvLabelVerrMaj l(&concepteur);
    EXPECT_EQ(l.Minuterie(), nullptr);
    EXPECT_TRUE(l.Visible()) << "evaluated once, at construction";
    FEtat = 0;
    vcl::AvancerMinuteries(1000);
    EXPECT_TRUE(l.Visible());

    TOvLabelVerrMaj execution;
    ASSERT_NE(execution.Minuterie(), nullptr);
    EXPECT_EQ(execution.Minuterie()->Interval(), 500u);
}

TEST_F(LabelVerrMaj, PaintingSizesToPictureAndText) {
    TOvLabelVerrMaj l;
    const int pw = l.Image().Width(), ph = l.Image().Height();
    vcl::TBitmap b;
    for (auto taille : {std::pair{0, 20}, std::pair{50, 0}}) {
        l.SetBounds(5, 5, taille.first, taille.second);
        l.Dessiner(b);
        EXPECT_EQ(l.Width(), taille.first);
        EXPECT_EQ(l.Height(), taille.second);
    }
    l.SetBounds(5, 5, 1, 1);
    l.Dessiner(b);
    vcl::TBitmap mesure;
    mesure.SetSize(1, 1);
    mesure.Canvas().SetFont(l.Font());
    const int tw = mesure.Canvas().TextWidth(QString::fromUtf16(cTexteVerrMajActive));
    const int th = mesure.Canvas().TextHeight(QStringLiteral("W"));
    EXPECT_EQ(l.Width(), pw + tw + 2);
    EXPECT_EQ(l.Height(), std::max(ph, th));
    EXPECT_EQ(b.Width(), l.Width());
    EXPECT_EQ(l.RectangleImage().Left, 0);
    EXPECT_EQ(l.RectangleTexte(), (vcl::TRect{pw + 2, l.Height() - th, pw + 2 + tw, l.Height()}));

    // A right-to-left mode on a left-to-right locale keeps the layout.
    const auto ancienne = vcl::PoserLocaleSystemeDroiteAGauche(false);
    l.SetBiDiMode(vcl::TBiDiMode::bdRightToLeft);
    l.Dessiner(b);
    EXPECT_EQ(l.RectangleImage().Left, 0);
    vcl::PoserLocaleSystemeDroiteAGauche(true);
    l.Dessiner(b);
    EXPECT_EQ(l.RectangleImage().Left, l.Width() - pw - 2);
    EXPECT_EQ(l.RectangleTexte().Right, l.RectangleImage().Left);
    vcl::PoserLocaleSystemeDroiteAGauche(ancienne);
}

TEST_F(LabelVerrMaj, CapsLockFollowedThroughKeyEvents) {
    vcl::PoserSourceEtatTouches({});
    QWidget w;
    const int16_t avant = vcl::GetKeyState(vcl::VK_CAPITAL); // starts following
    const bool active = (avant & 1) != 0;
    QKeyEvent appui(QEvent::KeyPress, Qt::Key_CapsLock, Qt::NoModifier);
    QApplication::sendEvent(&w, &appui);
    EXPECT_LT(vcl::GetKeyState(vcl::VK_CAPITAL), 0) << "held down";
    QKeyEvent relache(QEvent::KeyRelease, Qt::Key_CapsLock, Qt::NoModifier);
    QApplication::sendEvent(&w, &relache);
    EXPECT_EQ(vcl::GetKeyState(vcl::VK_CAPITAL), active ? 0 : 1);
    QApplication::sendEvent(&w, &appui);
    QApplication::sendEvent(&w, &relache);
    EXPECT_EQ(vcl::GetKeyState(vcl::VK_CAPITAL), active ? 1 : 0);
}

} // namespace
