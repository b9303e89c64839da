#include "ui/controls/OvCheckBoxGroupBox.h"

#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"

#include "ui/controls/OvSkinPanel.h"
#include "ui/controls/OvbsSkinData.h"
#include "ui/controls/OvbsUtils.h"

#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

using namespace vsm;

namespace {

class BoiteGroupeCase : public ::testing::Test {
protected:
    void SetUp() override { essai::AssurerApplicationGraphique(); }
    // A click of the left button at a point of the group (ADouble: the
    // second press of a double click, as the platform reports it).
    static void Cliquer(TOvCustomCheckBoxGroupBox& AGroupe, int AX, int AY, bool ADouble = false) {
        AGroupe.PerformMouseDown(vcl::TMouseButton::mbLeft, vcl::TShiftState(vcl::ssLeft | (ADouble ? vcl::ssDouble : 0)),
                                 AX, AY);
        AGroupe.PerformMouseUp(vcl::TMouseButton::mbLeft, 0, AX, AY);
    }
    static uint32_t Pixel(const QImage& AImage, int AX, int AY) {
        const QRgb p = AImage.pixel(AX, AY);
        return uint32_t(qRed(p)) | uint32_t(qGreen(p)) << 8 | uint32_t(qBlue(p)) << 16;
    }
};

} // namespace

TEST_F(BoiteGroupeCase, LaLegendeEstCelleDeLaCase) {
    TOvCheckBoxGroupBox g;
    g.SetBounds(0, 0, 200, 100);
    g.SetCaption(QStringLiteral("Imprimer les absences"));
    EXPECT_EQ(g.Caption(), QStringLiteral("Imprimer les absences"));
    EXPECT_EQ(g.CaseACocher().Caption(), QStringLiteral("Imprimer les absences"));
    EXPECT_TRUE(g.TOvCustomGroupBox::Caption().isEmpty());
    EXPECT_FALSE(g.CaseACocher().Visible());
    EXPECT_FALSE(g.CaseACocher().TabStop());
    EXPECT_FALSE(g.CBAllowGrayed());
    // The box sits at the start of the caption row.
    const vcl::TRect r = g.RectangleCaseACocher();
    EXPECT_EQ(r.Left, 0);
    EXPECT_EQ(r.Top, 0);
    EXPECT_GT(r.Width(), TOvCustomCheckBox::cLargeurCase);
}

TEST_F(BoiteGroupeCase, UnClicSurLaCaseBasculeAilleursRien) {
    TOvCheckBoxGroupBox g;
    g.SetBounds(0, 0, 200, 100);
    g.SetCaption(QStringLiteral("Option"));
    int clics = 0;
    g.SetOnCBClick([&](vcl::TCustomControl* s) {
        EXPECT_EQ(s, &g.CaseACocher());
        ++clics;
    });
    Cliquer(g, 3, 3);
    EXPECT_TRUE(g.CBChecked());
    EXPECT_EQ(clics, 1);
    Cliquer(g, 100, 60); // inside the group, off the box
    Cliquer(g, 190, 3);  // on the caption row, past the box
    EXPECT_TRUE(g.CBChecked());
    EXPECT_EQ(clics, 1);
    // A double click: press, release, second press marked double, release.
    Cliquer(g, 3, 3);
    Cliquer(g, 3, 3, true);
    EXPECT_FALSE(g.CBChecked());
    EXPECT_EQ(clics, 2);
    // Pressed on the box, released elsewhere: no click.
    g.PerformMouseDown(vcl::TMouseButton::mbLeft, vcl::ssLeft, 3, 3);
    g.PerformMouseUp(vcl::TMouseButton::mbLeft, 0, 150, 80);
    EXPECT_FALSE(g.CBChecked());
    EXPECT_FALSE(g.CaseACocher().Presse());
    // Grayed states follow the check box's own cycle.
    g.SetCBAllowGrayed(true);
    g.SetCBState(TCheckBoxState::cbGrayed);
    EXPECT_EQ(g.CBState(), TCheckBoxState::cbGrayed);
}

TEST_F(BoiteGroupeCase, LaLigneDeTitreAuMoinsLaHauteurDeLaCase) {
    struct {
        int HauteurPolice; // em height, pixels
    } cas[] = {{-6}, {-9}, {-11}, {-16}};
    for (auto c : cas) {
        SCOPED_TRACE(c.HauteurPolice);
        TOvCheckBoxGroupBox g;
        g.SetBounds(0, 0, 200, 100);
        g.Font().Height = c.HauteurPolice;
        g.FontChanged();
        const int th = g.HauteurTitre();
        EXPECT_EQ(g.HauteurLigneTitre(), std::max(th, 11));
        vcl::TRect r;
        g.AdjustClientRect(r);
        EXPECT_EQ(r.Top, g.BorderWidth() + std::max(th, 11));
        EXPECT_EQ(g.CaseACocher().Font().Height, c.HauteurPolice);
    }
}

TEST_F(BoiteGroupeCase, CBCheckedRedessineLaCaseDansLeCadre) {
    TOvCheckBoxGroupBox g;
    g.SetBounds(0, 0, 200, 100);
    g.SetColor(clWhite);
    g.SetCaption(QStringLiteral("Option"));
    g.SetCouleurCocheCB(TColor(0x0000FF));
    QWidget* w = g.Widget();
    w->show();
    const vcl::TRect r = g.RectangleCaseACocher();
    // The mark's centre: the middle of the 11-pixel box.
    const int cy = r.Top + (r.Height() - TOvCustomCheckBox::cHauteurCase) / 2 + TOvCustomCheckBox::cHauteurCase / 2;
    int cx = -1;
    auto Marque = [&](const QImage& AImage) {
        for (int x = r.Left; x < r.Left + 16; ++x)
            if (Pixel(AImage, x, cy) == 0x0000FFu) {
                cx = x;
                return true;
            }
        return false;
    };
    EXPECT_FALSE(Marque(w->grab().toImage()));
    g.SetCBChecked(true);
    EXPECT_TRUE(Marque(w->grab().toImage()));
    g.SetCBChecked(false);
    EXPECT_FALSE(Marque(w->grab().toImage()));
}

TEST_F(BoiteGroupeCase, LaPeauDonneCouleursEtPolice) {
    TOvbsSkinData skin;
    TJeuxCouleurs jeu;
    jeu.CouleurLight = TColor(0x111111);
    jeu.CouleurFoncee = TColor(0x222222);
    jeu.CouleurMoyen1 = TColor(0x333333);
    skin.SetSkinJeuxCouleurs(jeu);
    skin.GetPolice(cPoliceCaseACocher).Name = QStringLiteral("Liberation Serif");
    TOvSkinPanel fiche;
    fiche.OvSkinInformations().SetOvSkinData(&skin);
    TOvSkinCheckBoxGroupBox g;
    g.SetParent(&fiche);
    g.OvSkinInformations().InitSiNecessaire();
    EXPECT_EQ(g.Color(), TColor(0x111111));
    EXPECT_EQ(g.CaseACocher().CouleurCoche(), TColor(0x222222));
    EXPECT_EQ(g.CaseACocher().CouleurClick(), TColor(0x333333));
    EXPECT_EQ(g.Arrondi().CouleurBordure()->CouleurActive(), TColor(0x333333));
    EXPECT_EQ(g.Font().Name, QStringLiteral("Liberation Serif"));
    EXPECT_EQ(g.CaseACocher().Font().Name, QStringLiteral("Liberation Serif"));
}
