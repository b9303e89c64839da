#include "platform/vcl/Controles.h"

#include "platform/rtl/Exceptions.h"
#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QScrollBar>

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using namespace vsm;
using namespace vsm::vcl;

namespace {

TEST(MulDiv, ArrondiEtCasLimites) {
    struct Cas {
        int32_t a, b, c, attendu;
    };
    const Cas cas[] = {
        {1, 32767, 2, 16384}, // a half rounds away from zero
        {-1, 32767, 2, -16384},
        {3, 32767, 9, 10922},
        {0, 32767, 5, 0},
        {7, 32767, 0, -1},   // no divisor
        {INT_MAX, 2, 1, -1}, // does not fit
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.attendu) << c.a << " " << c.b << " " << c.c;
}

// A control that tells what reached it, and can be made to fail.
class TControleEssai : public TCustomControl {
public:
    uint32_t Style = WS_VSCROLL | WS_HSCROLL;
    uint32_t ExStyle = WS_EX_CLIENTEDGE;
    bool EchouerSouris = false;
    bool EchouerPeinture = false;
    int Peintures = 0;
    int Redimensionnements = 0;
    std::vector<std::pair<int, int>> Defilements; // (code, position) of the vertical bar

protected:
    void CreateParams(TCreateParams& AParams) override {
        TCustomControl::CreateParams(AParams);
        AParams.Style |= Style;
        AParams.ExStyle |= ExStyle;
    }
    void Paint() override {
        ++Peintures;
        Canvas().Brush().Color = clWhite;
        Canvas().FillRect(ClientRect());
        if (EchouerPeinture)
            throw EInvalidOperation(QStringLiteral("peinture"));
    }
    void Resize() override { ++Redimensionnements; }
    void MouseDown(TMouseButton, TShiftState, int, int) override {
        if (EchouerSouris)
            throw EInvalidOperation(QStringLiteral("souris"));
    }
    void WMVScroll(int ACode, int APosition) override { Defilements.push_back({ACode, APosition}); }
};

class Controle : public ::testing::Test {
protected:
    static void SetUpTestSuite() { essai::AssurerApplicationGraphique(); }
    void SetUp() override {
        FAncien = PoserGestionnaireExceptions([this](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const Exception& ex) {
                FMessages.push_back(ex.Message());
            }
        });
    }
    void TearDown() override { PoserGestionnaireExceptions(FAncien); }

    TGestionnaireExceptions FAncien;
    std::vector<QString> FMessages;
};

TEST_F(Controle, LaZoneClientOteLeCadreEtLesBarresAffichees) {
    const int barre = GetSystemMetrics(SM_CXVSCROLL);
    struct Cas {
        uint32_t style, exStyle;
        int cadre;
    };
    for (const Cas& c : {Cas{0, 0, 0}, Cas{WS_BORDER, 0, 1}, Cas{0, WS_EX_CLIENTEDGE, 2}}) {
        TControleEssai ctl;
        ctl.Style = WS_VSCROLL | WS_HSCROLL | c.style;
        ctl.ExStyle = c.exStyle;
        ctl.SetBounds(0, 0, 200, 100);
        EXPECT_EQ(ctl.ClientWidth(), 200); // no window yet: the whole bounds
        ctl.HandleNeeded();
        EXPECT_EQ(ctl.ClientWidth(), 200 - 2 * c.cadre);
        EXPECT_EQ(ctl.ClientHeight(), 100 - 2 * c.cadre);
        ctl.SetScrollRange(SB_VERT, 0, 10, true);
        EXPECT_TRUE(ctl.ScrollBarShown(SB_VERT));
        EXPECT_EQ(ctl.ClientWidth(), 200 - 2 * c.cadre - barre);
        ctl.SetScrollRange(SB_VERT, 5, 5, true); // an empty range hides the bar
        EXPECT_FALSE(ctl.ScrollBarShown(SB_VERT));
        EXPECT_EQ(ctl.ClientWidth(), 200 - 2 * c.cadre);
    }
}

TEST_F(Controle, UneBarreAbsenteDuStyleNestJamaisAffichee) {
    TControleEssai ctl;
    ctl.Style = WS_HSCROLL;
    ctl.SetBounds(0, 0, 200, 100);
    ctl.HandleNeeded();
    ctl.SetScrollRange(SB_VERT, 0, 10, true);
    EXPECT_FALSE(ctl.ScrollBarShown(SB_VERT));
    EXPECT_EQ(ctl.ClientWidth(), 196);
}

TEST_F(Controle, LaTailleClientChangeeEstSignalee) {
    TControleEssai ctl;
    ctl.SetBounds(0, 0, 200, 100);
    ctl.HandleNeeded();
    const int avant = ctl.Redimensionnements;
    ctl.SetBounds(0, 0, 220, 100);
    EXPECT_EQ(ctl.Redimensionnements, avant + 1);
    ctl.SetScrollRange(SB_HORZ, 0, 3, true); // the bar takes client height
    EXPECT_EQ(ctl.Redimensionnements, avant + 2);
    ctl.SetScrollRange(SB_HORZ, 0, 4, true); // still shown: same client
    EXPECT_EQ(ctl.Redimensionnements, avant + 2);
}

TEST_F(Controle, LaPositionDUneBarreResteDansSonEtendue) {
    TControleEssai ctl;
    ctl.HandleNeeded();
    ctl.SetScrollRange(SB_VERT, 0, 100, true);
    EXPECT_EQ(ctl.SetScrollPos(SB_VERT, 40, true), 0);
    EXPECT_EQ(ctl.SetScrollPos(SB_VERT, 500, true), 40);
    EXPECT_EQ(ctl.GetScrollPos(SB_VERT), 100);
    ctl.SetScrollRange(SB_VERT, 0, 20, true);
    EXPECT_EQ(ctl.GetScrollPos(SB_VERT), 20);
    int mini = -1, maxi = -1;
    ctl.GetScrollRange(SB_VERT, mini, maxi);
    EXPECT_EQ(mini, 0);
    EXPECT_EQ(maxi, 20);
}

TEST_F(Controle, UneActionSurLaBarreDevientUneRequeteEtLaBarreGardeLaPositionDuControle) {
    TControleEssai ctl;
    ctl.SetBounds(0, 0, 200, 100);
    ctl.Show();
    ctl.SetScrollRange(SB_VERT, 0, 100, true);
    ctl.SetScrollPos(SB_VERT, 10, true);
    QScrollBar* barre = static_cast<QAbstractScrollArea*>(ctl.Widget())->verticalScrollBar();
    barre->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    barre->triggerAction(QAbstractSlider::SliderToMinimum);
    ASSERT_EQ(ctl.Defilements.size(), 2u);
    EXPECT_EQ(ctl.Defilements[0].first, SB_LINEDOWN);
    EXPECT_EQ(ctl.Defilements[1].first, SB_TOP);
    // The control set no new position: the bar shows the one it had.
    EXPECT_EQ(barre->value(), 10);
    EXPECT_EQ(ctl.GetScrollPos(SB_VERT), 10);
}

TEST_F(Controle, LesExceptionsDesEvenementsVontAuGestionnaire) {
    TControleEssai ctl;
    ctl.SetBounds(0, 0, 120, 80);
    ctl.Show();
    ctl.EchouerSouris = true;
    QWidget* vue = static_cast<QAbstractScrollArea*>(ctl.Widget())->viewport();
    QMouseEvent appui(QEvent::MouseButtonPress, QPointF(5, 5), vue->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(vue, &appui);
    ctl.EchouerPeinture = true;
    ctl.Widget()->grab();
    ASSERT_EQ(FMessages.size(), 2u);
    EXPECT_EQ(FMessages[0], QStringLiteral("souris"));
    EXPECT_EQ(FMessages[1], QStringLiteral("peinture"));
    EXPECT_GE(ctl.Peintures, 1);
}

TEST_F(Controle, HorsPeintureLeCanevasMesureDansLaPoliceDuControle) {
    TControleEssai ctl;
    const int petite = ctl.Canvas().TextWidth(QStringLiteral("0000"));
    ctl.Font().Height = -30;
    EXPECT_GT(ctl.Canvas().TextWidth(QStringLiteral("0000")), petite);
    EXPECT_FALSE(ctl.EnPeinture());
}

TEST_F(Controle, LaRouletteCompteParCran) {
    TControleEssai ctl;
    int bas = 0, haut = 0;
    ctl.OnMouseWheelDown = [&](TCustomControl*, TShiftState, TPoint, bool& traite) {
        ++bas;
        traite = true;
    };
    ctl.OnMouseWheelUp = [&](TCustomControl*, TShiftState, TPoint, bool&) { ++haut; };
    EXPECT_TRUE(ctl.PerformMouseWheel(0, -2 * WHEEL_DELTA, {}));
    EXPECT_FALSE(ctl.PerformMouseWheel(0, WHEEL_DELTA / 2, {})); // half a notch: nothing yet
    EXPECT_FALSE(ctl.PerformMouseWheel(0, WHEEL_DELTA / 2, {}));
    EXPECT_EQ(bas, 2);
    EXPECT_EQ(haut, 1);
}

} // namespace
