#include "ui/controls/OvCBRB.h"

#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"

#include "platform/vcl/FeuilleOnglet.h"
#include "platform/vcl/Images.h"
#include "ui/controls/OvCouleurs.h"
#include "ui/controls/OvSkinPanel.h"
#include "ui/controls/OvbsSkinData.h"
#include "ui/controls/OvbsUtils.h"

#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

using namespace vsm;
using vcl::TMouseButton;

namespace {

// 0x00BBGGRR as the bitmap's pixel 0x??RRGGBB.
uint32_t Pixel(const vcl::TBitmap& ABitmap, int AX, int AY) {
    const QRgb p = ABitmap.Image().pixel(AX, AY);
    return uint32_t(qRed(p)) | uint32_t(qGreen(p)) << 8 | uint32_t(qBlue(p)) << 16;
}

uint32_t Rgb(TColor ACouleur) { return ColorToRGB(ACouleur); }

class CaseRadio : public ::testing::Test {
protected:
    void SetUp() override { essai::AssurerApplicationGraphique(); }

    static void Cliquer(vcl::TCustomControl& AControle, vcl::TShiftState ADouble = 0) {
        AControle.PerformMouseDown(TMouseButton::mbLeft, vcl::TShiftState(vcl::ssLeft | ADouble), 3, 3);
        AControle.PerformMouseUp(TMouseButton::mbLeft, 0, 3, 3);
    }
    static void Dessiner(TOvCustomCBRB& AControle, vcl::TBitmap& ABitmap) {
        ABitmap.SetSize(AControle.Width(), AControle.Height());
        AControle.Dessiner(ABitmap);
    }
};

TEST_F(CaseRadio, ClickCycleOfTheCheckBox) {
    using S = TCheckBoxState;
    struct Cas {
        bool AllowGrayed;
        std::vector<S> Etats;
    } cas[] = {
        {true, {S::cbGrayed, S::cbChecked, S::cbUnchecked}},
        {false, {S::cbChecked, S::cbUnchecked}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.AllowGrayed);
        TOvCheckBox cb;
        cb.SetAllowGrayed(c.AllowGrayed);
        std::vector<S> vus;
        cb.OnClick = [&](vcl::TCustomControl* ASender) {
            EXPECT_EQ(ASender, &cb);
            vus.push_back(cb.State());
        };
        for (size_t i = 0; i < c.Etats.size(); ++i)
            Cliquer(cb);
        EXPECT_EQ(vus, c.Etats);
        EXPECT_FALSE(cb.Presse());
    }
}

TEST_F(CaseRadio, ReleaseOutsideOrDisabledDoesNotToggle) {
    TOvCheckBox cb;
    int clics = 0;
    cb.OnClick = [&](vcl::TCustomControl*) { ++clics; };
    cb.PerformMouseDown(TMouseButton::mbLeft, vcl::ssLeft, 3, 3);
    EXPECT_TRUE(cb.Presse());
    cb.PerformMouseUp(TMouseButton::mbLeft, 0, cb.Width() + 5, 3);
    EXPECT_FALSE(cb.Presse());
    cb.SetEnabled(false);
    Cliquer(cb);
    EXPECT_EQ(clics, 0);
    EXPECT_EQ(cb.State(), TCheckBoxState::cbUnchecked);
}

TEST_F(CaseRadio, WritesAndTheirNotifications) {
    TOvCheckBox cb;
    int clics = 0;
    cb.OnClick = [&](vcl::TCustomControl*) { ++clics; };

    cb.SetChecked(false); // the current value on a box that is not grayed
    EXPECT_EQ(clics, 0);
    cb.SetStateSansEvenement(TCheckBoxState::cbGrayed);
    EXPECT_EQ(clics, 0);
    EXPECT_FALSE(cb.Checked());
    cb.SetChecked(false); // grayed: becomes unchecked and tells
    EXPECT_EQ(cb.State(), TCheckBoxState::cbUnchecked);
    EXPECT_EQ(clics, 1);
    cb.SetState(TCheckBoxState::cbUnchecked); // the same state tells again
    EXPECT_EQ(clics, 2);
    cb.SetCheckedSansEvenement(true);
    EXPECT_EQ(cb.State(), TCheckBoxState::cbChecked);
    EXPECT_EQ(clics, 2);

    // Nothing is told while the control is read from its form.
    cb.SetLoading(true);
    cb.SetChecked(false);
    cb.SetState(TCheckBoxState::cbGrayed);
    EXPECT_EQ(clics, 2);
    cb.Loaded();
    EXPECT_FALSE(cb.Loading());
    cb.SetState(TCheckBoxState::cbChecked);
    EXPECT_EQ(clics, 3);
}

TEST_F(CaseRadio, AutoSizeFollowsTheCaption) {
    TOvCheckBox cb;
    TOvSkinRadioButton rb;
    EXPECT_EQ(cb.Width(), 93);
    EXPECT_EQ(cb.Height(), 17);
    const int th = cb.HauteurTexte();
    const int hauteur = std::max(11, th + 2) + 4;
    cb.SetAutoSize(true);
    rb.SetAutoSize(true);
    EXPECT_EQ(cb.Width(), 13);
    EXPECT_EQ(rb.Width(), 23);
    EXPECT_EQ(cb.Height(), hauteur);
    EXPECT_EQ(rb.Height(), hauteur);

    const QString libelle = QStringLiteral("Afficher les moyennes");
    const int tw = TOvRetaillageObjet::LargeurTexteSelonPolice(cb.Font(), libelle);
    cb.SetCaption(libelle);
    rb.SetCaption(libelle);
    EXPECT_EQ(cb.Width(), tw + 11 + 2 + 12);
    EXPECT_EQ(rb.Width(), tw + 11 + 12);

    // A bigger font lays the control out again.
    cb.Font().Height = -20;
    cb.FontChanged();
    EXPECT_EQ(cb.Height(), std::max(11, cb.HauteurTexte() + 2) + 4);

    // Without AutoSize the size stays.
    TOvCheckBox fixe;
    fixe.SetAutoSize(false);
    fixe.SetCaption(libelle);
    EXPECT_EQ(fixe.Width(), 93);
}

TEST_F(CaseRadio, WordWrapKeepsTheWidthAndGrowsTheHeight) {
    TOvCheckBox cb;
    cb.SetWordWrap(true);
    cb.SetWidth(80);
    cb.SetCaption(QStringLiteral("Un libellé bien trop long pour tenir sur une seule ligne"));
    EXPECT_EQ(cb.Width(), 80);
    EXPECT_GT(cb.Height(), std::max(11, cb.HauteurTexte() + 2) + 4);
}

TEST_F(CaseRadio, DisabledLook) {
    TOvCheckBox cb;
    cb.SetColor(clWhite);
    cb.SetCouleurFondcadre(TColor(0x00FF00));
    cb.SetCouleurInactive(TColor(0x0000FF));
    cb.SetCaption(QStringLiteral("W"));
    cb.SetChecked(true);
    vcl::TBitmap b;
    Dessiner(cb, b);
    const int t = (cb.HauteurTexte() + 6 - 11) / 2;
    EXPECT_EQ(Pixel(b, 1, t), Rgb(cb.CouleurCadre()));
    EXPECT_EQ(Pixel(b, 2, t + 1), 0x00FF00u);              // inside, beside the mark
    EXPECT_EQ(Pixel(b, 4, t + 3), Rgb(cb.CouleurCoche())); // the mark

    cb.SetEnabled(false);
    Dessiner(cb, b);
    EXPECT_EQ(Pixel(b, 1, t), 0x0000FFu);
    EXPECT_EQ(Pixel(b, 2, t + 1), 0xFFFFFFu); // not filled: the background shows
    EXPECT_EQ(Pixel(b, 4, t + 3), 0x0000FFu);

    // The grayed mark is hatched in the mark colour, with gaps.
    cb.SetEnabled(true);
    cb.SetState(TCheckBoxState::cbGrayed);
    Dessiner(cb, b);
    int marques = 0, fond = 0;
    for (int y = t + 2; y < t + 9; ++y)
        for (int x = 3; x < 10; ++x)
            (Pixel(b, x, y) == Rgb(cb.CouleurCoche()) ? marques : fond) += 1;
    EXPECT_GT(marques, 0);
    EXPECT_GT(fond, 0);

    // A disabled radio button is an unfilled circle; a grayed one has no dot.
    TOvSkinRadioButton rb;
    rb.SetColor(clWhite);
    rb.SetCouleurFondcadre(TColor(0x00FF00));
    rb.SetChecked(true);
    Dessiner(rb, b);
    EXPECT_EQ(Pixel(b, 6, t + 5), Rgb(rb.CouleurCoche()));
    EXPECT_EQ(Pixel(b, 3, t + 5), 0x00FF00u);
    rb.SetEnabled(false);
    Dessiner(rb, b);
    EXPECT_EQ(Pixel(b, 6, t + 5), Rgb(rb.CouleurInactive()));
    EXPECT_EQ(Pixel(b, 3, t + 5), 0xFFFFFFu);
    rb.SetEnabled(true);
    rb.SetStateSansEvenement(TCheckBoxState::cbGrayed);
    Dessiner(rb, b);
    EXPECT_EQ(Pixel(b, 6, t + 5), 0x00FF00u);
}

TEST_F(CaseRadio, RightToLeftOnlyOnARightToLeftLocale) {
    TOvCheckBox cb;
    cb.SetColor(clWhite);
    cb.SetBiDiMode(vcl::TBiDiMode::bdRightToLeft);
    const int t = (cb.HauteurTexte() + 6 - 11) / 2;
    vcl::TBitmap b;
    const auto ancienne = vcl::PoserLocaleSystemeDroiteAGauche(false);
    Dessiner(cb, b);
    EXPECT_EQ(Pixel(b, 1, t), Rgb(cb.CouleurCadre()));
    vcl::PoserLocaleSystemeDroiteAGauche(true);
    Dessiner(cb, b);
    EXPECT_EQ(Pixel(b, 1, t), 0xFFFFFFu);
    EXPECT_EQ(Pixel(b, cb.Width() - 12, t), Rgb(cb.CouleurCadre()));
    vcl::PoserLocaleSystemeDroiteAGauche(ancienne);
}

TEST_F(CaseRadio, RadioGroupsAreSiblingsWithTheSameIndex) {
    TOvSkinPanel a, b;
    TOvSkinRadioButton r1, r2, r3, ailleurs;
    r1.SetParent(&a);
    r2.SetParent(&a);
    r3.SetParent(&a);
    r3.SetGroupeIndex(1);
    ailleurs.SetParent(&b);
    r2.SetChecked(true);
    r3.SetChecked(true);
    ailleurs.SetChecked(true);
    int clics = 0;
    r1.OnClick = [&](vcl::TCustomControl*) { ++clics; };
    r2.OnClick = [&](vcl::TCustomControl*) { ++clics; };

    Cliquer(r1);
    EXPECT_TRUE(r1.Checked());
    EXPECT_TRUE(r1.TabStop());
    EXPECT_FALSE(r2.Checked());
    EXPECT_FALSE(r2.TabStop());
    EXPECT_TRUE(r3.Checked()) << "another group index";
    EXPECT_TRUE(ailleurs.Checked()) << "another container";
    EXPECT_EQ(clics, 1) << "only the button that became checked tells";

    // Clicking a checked radio button changes nothing.
    Cliquer(r1);
    EXPECT_EQ(clics, 1);
    // The second press of a double click is no click on a radio button.
    int doubles = 0;
    r2.OnDblClick = [&](vcl::TCustomControl*) { ++doubles; };
    Cliquer(r2);
    EXPECT_EQ(clics, 2);
    r2.SetCheckedSansEvenement(false);
    r2.PerformDblClick();
    Cliquer(r2, vcl::ssDouble);
    EXPECT_EQ(doubles, 1);
    EXPECT_FALSE(r2.Checked());
}

TEST_F(CaseRadio, SecondPressOfADoubleClickIsOneMoreClickOnACheckBox) {
    TOvCheckBox cb;
    int doubles = 0;
    cb.OnDblClick = [&](vcl::TCustomControl*) { ++doubles; };
    Cliquer(cb);
    cb.PerformDblClick();
    Cliquer(cb, vcl::ssDouble);
    EXPECT_EQ(doubles, 0);
    EXPECT_FALSE(cb.Checked());
}

TEST_F(CaseRadio, FocusFromAPlainRadioButtonSelects) {
    TOvSkinPanel p;
    TOvCustomRadioButton simple, autre;
    TOvSkinRadioButton habille, cible;
    for (TOvCustomCBRB* c : std::initializer_list<TOvCustomCBRB*>{&simple, &autre, &habille, &cible})
        c->SetParent(&p);
    autre.PerformFocusRecu(&simple);
    EXPECT_TRUE(autre.Checked());
    cible.PerformFocusRecu(&habille); // a descendant class does not count
    EXPECT_FALSE(cible.Checked());
    cible.PerformFocusRecu(nullptr);
    EXPECT_FALSE(cible.Checked());
}

TEST_F(CaseRadio, AcceleratorClicksAnEnabledControl) {
    TOvCheckBox cb;
    cb.SetCaption(QStringLiteral("&Notes"));
    EXPECT_FALSE(cb.DialogChar(u'x'));
    EXPECT_TRUE(cb.DialogChar(u'n'));
    EXPECT_TRUE(cb.Checked());
    cb.SetCaption(QStringLiteral("&&Notes")); // a doubled ampersand marks nothing
    EXPECT_FALSE(cb.DialogChar(u'n'));
    cb.SetCaption(QStringLiteral("&Notes"));
    cb.SetEnabled(false);
    EXPECT_FALSE(cb.DialogChar(u'N'));
    EXPECT_TRUE(cb.Checked());
}

TEST_F(CaseRadio, SpaceOrEnterReleasedTogglesAFocusedCheckBoxOnly) {
    QWidget hote;
    hote.resize(300, 100);
    TOvCheckBox cb;
    cb.SetParentWidget(&hote);
    cb.SetBounds(0, 0, 100, 20);
    TOvCustomRadioButton rb;
    rb.SetParentWidget(&hote);
    rb.SetBounds(0, 30, 100, 20);
    cb.Widget();
    rb.Widget();
    hote.show();
    hote.activateWindow();
    QApplication::processEvents();
    cb.SetFocus();
    QApplication::processEvents();
    ASSERT_TRUE(cb.Focused());
    for (uint16_t touche : {vcl::VK_SPACE, vcl::VK_RETURN}) {
        const bool avant = cb.Checked();
        QKeyEvent relache(QEvent::KeyRelease, touche == vcl::VK_SPACE ? Qt::Key_Space : Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(cb.Widget(), &relache);
        EXPECT_NE(cb.Checked(), avant);
    }
    rb.SetFocus();
    ASSERT_TRUE(rb.Focused());
    QKeyEvent espace(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(rb.Widget(), &espace);
    EXPECT_FALSE(rb.Checked()) << "reached from a check box: no click";
    // Reached from a plain radio button: a click.
    TOvCustomRadioButton suivant;
    suivant.SetParentWidget(&hote);
    suivant.SetBounds(0, 60, 100, 20);
    suivant.Widget()->show();
    suivant.SetFocus();
    ASSERT_TRUE(suivant.Focused());
    EXPECT_TRUE(suivant.Checked());
}

// A tab sheet whose parent paints its left half red and its right half blue.
class TFondEssai : public vcl::TCustomControl {
protected:
    void Paint() override {
        vcl::TCanvas& c = Canvas();
        c.Brush().Color = TColor(0x0000FF);
        c.FillRect({0, 0, ClientWidth() / 2, ClientHeight()});
        c.Brush().Color = TColor(0xFF0000);
        c.FillRect({ClientWidth() / 2, 0, ClientWidth(), ClientHeight()});
    }
};
class TFeuilleEssai : public vcl::TCustomControl, public vcl::IFeuilleOnglet {};

TEST_F(CaseRadio, TransparentOnATabSheetShowsTheSheetsParentAtTheSheetsPlace) {
    TFondEssai fond;
    fond.SetBounds(0, 0, 200, 100);
    TFeuilleEssai feuille;
    feuille.SetParent(&fond);
    feuille.SetBounds(10, 10, 180, 80);
    TOvCheckBox cb;
    cb.SetParent(&feuille);
    cb.SetBounds(150, 20, 20, 17); // over the blue half of the sheet's parent
    cb.SetTransparent(true);
    fond.Widget();
    feuille.Widget();
    vcl::TBitmap b;
    Dessiner(cb, b);
    // Taken at the sheet's place (10, 10): the red half.
    EXPECT_EQ(Pixel(b, cb.Width() - 1, cb.Height() - 1), 0x0000FFu);
}

TEST_F(CaseRadio, SkinGivesColoursAndFont) {
    TOvbsSkinData skin;
    TJeuxCouleurs jeu;
    jeu.CouleurLight = TColor(0x111111);
    jeu.CouleurFoncee = TColor(0x222222);
    jeu.CouleurMoyen1 = TColor(0x333333);
    skin.SetSkinJeuxCouleurs(jeu);
    skin.GetPolice(cPoliceCaseACocher).Name = QStringLiteral("Liberation Serif");
    skin.GetPolice(cPoliceRadio).Name = QStringLiteral("Liberation Mono");

    TOvSkinPanel fiche;
    fiche.OvSkinInformations().SetOvSkinData(&skin);
    TOvSkinCheckBox cb;
    cb.SetParent(&fiche);
    cb.SetColor(clWhite); // clears ParentColor
    TOvSkinRadioButton rb;
    rb.SetParent(&fiche);
    cb.OvSkinInformations().InitSiNecessaire();
    rb.OvSkinInformations().InitSiNecessaire();

    EXPECT_EQ(cb.Color(), TColor(0x111111));
    EXPECT_EQ(cb.CouleurCoche(), TColor(0x222222));
    EXPECT_EQ(cb.CouleurClick(), TColor(0x333333));
    EXPECT_EQ(cb.Font().Name, QStringLiteral("Liberation Serif"));
    EXPECT_EQ(rb.CouleurCoche(), TColor(0x222222));
    EXPECT_EQ(rb.CouleurClick(), JeuDeCouleurs(cJeuCouleursParDefaut).CouleurMoyen1);
    EXPECT_EQ(rb.Font().Name, QStringLiteral("Liberation Mono"));
    // ParentColor keeps the parent's colour.
    EXPECT_TRUE(rb.ParentColor());
    EXPECT_EQ(rb.CouleurFond(), fiche.Color);
}

} // namespace
