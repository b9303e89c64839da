#include "ui/dialogs/OvBoiteDeDialogue.h"

#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"

#include "platform/rtl/Exceptions.h"
#include "ui/controls/OvCBRB.h"
#include "ui/controls/OvFlatBoutonImage.h"
#include "ui/controls/OvFrame.h"
#include "ui/controls/OvCouleurs.h"
#include "ui/controls/OvbsSkinButton.h"
#include "ui/controls/OvbsSkinData.h"
#include "ui/dialogs/OvPanelTitre.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vsm;
using B = TOvBDBouton;

namespace {

// A frame of a known size with one check box.
class TCadreEssai : public TOvFrame {
public:
    explicit TCadreEssai(vcl::TCustomControl* AOwner) : TOvFrame(AOwner), Case(this) {
        SetBounds(0, 0, 250, 120);
        Case.SetParent(this);
    }
    TOvCheckBox Case;
};

// Not a frame.
class TPasUnCadre : public vcl::TCustomControl {
public:
    using vcl::TCustomControl::TCustomControl;
};

class BoiteDeDialogue : public ::testing::Test {
protected:
    void SetUp() override { essai::AssurerApplicationGraphique(); }
    void TearDown() override { vcl::TBoucleModale::CrochetDebut() = {}; }

    // Shows the dialog modally; AAction runs once the modal loop is running.
    static int Executer(TOvCustomBoiteDeDialogue& ADialogue, std::function<void(TOvCustomBoiteDeDialogue&)> AAction) {
        vcl::TBoucleModale::CrochetDebut() = [&ADialogue, AAction](vcl::TCustomControl& AFenetre) {
            if (&AFenetre == &ADialogue)
                AAction(ADialogue);
        };
        return ADialogue.ShowModal();
    }
};

TEST_F(BoiteDeDialogue, ButtonsStandFromTheRightEdgeInKindOrder) {
    TOvSkinBoiteDeDialogue d(nullptr, {B::OvBOK, B::OvBCancel}, QStringLiteral("Titre"), {}, nullptr);
    TOvbsSkinButton* annuler = d.Bouton(B::OvBCancel);
    TOvbsSkinButton* valider = d.Bouton(B::OvBOK);
    ASSERT_TRUE(annuler && valider);
    EXPECT_EQ(annuler->Caption(), u"&Annuler");
    EXPECT_EQ(valider->Caption(), u"&Valider");
    EXPECT_EQ(valider->Left() + valider->Width(), d.Bande()->Width());
    // Without skin data the buttons stand 2 pixels apart.
    EXPECT_EQ(annuler->Left() + annuler->Width() + 2, valider->Left());
    EXPECT_EQ(d.LargeurMinimale(), 1 + annuler->Width() + 2 + valider->Width() + 2 + 16);
    d.SetClientWidth(10);
    EXPECT_GE(d.Width(), d.LargeurMinimale());
}

TEST_F(BoiteDeDialogue, KindNoneMakesNoButton) {
    TOvSkinBoiteDeDialogue d(nullptr, {B::OvBAucun, B::OvBYes}, QString(), {}, nullptr);
    EXPECT_EQ(d.Boutons(), (TOvBDBoutons{B::OvBYes}));
    EXPECT_EQ(d.Bouton(B::OvBAucun), nullptr);
    EXPECT_NE(d.Bouton(B::OvBYes), nullptr);
}

TEST_F(BoiteDeDialogue, ModalResultsOfTheKinds) {
    const std::pair<B, int> cas[] = {{B::OvBAucun, 0},  {B::OvBYes, 6},        {B::OvBYesToAll, 14},
                                     {B::OvBNo, 7},     {B::OvBNoToAll, 13},   {B::OvBCancel, 2},
                                     {B::OvBOK, 1},     {B::OvBRetry, 4},      {B::OvBFermer, 1},
                                     {B::OvBCreer, 0},  {B::OvBInterrompre, 0}, {B::OvBExporter, 1}};
    for (auto [type, resultat] : cas)
        EXPECT_EQ(ResultatModalDeBouton(type), resultat) << int(type);
}

TEST_F(BoiteDeDialogue, ClickingAButtonClosesWithItsResult) {
    for (auto [type, resultat] : {std::pair{B::OvBCreer, 0}, {B::OvBInterrompre, 0}, {B::OvBExporter, 1}}) {
        TOvSkinBoiteDeDialogue d(nullptr, {type, B::OvBCancel}, QString(), {}, nullptr);
        int clics = 0;
        d.SetOnBoutonClick(type, [&](vcl::TCustomControl* ASender) {
            ++clics;
            EXPECT_EQ(ASender, d.Bouton(type));
        });
        EXPECT_EQ(Executer(d, [type](TOvCustomBoiteDeDialogue& AD) { AD.CliquerBouton(type); }), resultat);
        EXPECT_EQ(d.BoutonAppuye(), type);
        EXPECT_EQ(clics, 1);
        EXPECT_FALSE(d.Visible());
    }
}

TEST_F(BoiteDeDialogue, EscapeAnswersTheEscapeButton) {
    struct Cas {
        TOvBDBoutons Boutons;
        int Resultat;
    };
    const Cas cas[] = {{{B::OvBYes, B::OvBNo}, 7},
                       {{B::OvBYes, B::OvBNoToAll, B::OvBNo}, 13},
                       {{B::OvBOK}, 1},
                       {{B::OvBCancel, B::OvBOK}, 2}};
    for (const Cas& c : cas) {
        TOvSkinBoiteDeDialogue d(nullptr, c.Boutons, QString(), {}, nullptr);
        // The key reaches a button's window: the dialog sees it first.
        const int r = Executer(d, [](TOvCustomBoiteDeDialogue& AD) {
            QWidget* cible = AD.Bouton(AD.BoutonEchap() == B::OvBFermer ? B::OvBOK : AD.BoutonEchap())->Widget();
            QKeyEvent touche(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(cible, &touche);
        });
        EXPECT_EQ(r, c.Resultat) << c.Boutons.Bits();
    }
}

TEST_F(BoiteDeDialogue, TitleCrossClosesAsEscapeAndTellsTheCaller) {
    TOvSkinBoiteDeDialogue d(nullptr, {B::OvBYes, B::OvBNo}, QString(), {}, nullptr);
    ASSERT_TRUE(d.BoutonFermerTitre());
    vcl::TCustomControl* expediteur = nullptr;
    d.OnBoutonFermerTitreClick = [&](vcl::TCustomControl* ASender) { expediteur = ASender; };
    const int r = Executer(d, [](TOvCustomBoiteDeDialogue& AD) {
        TOvFlatBoutonImage* croix = AD.PanelTitre().BoutonFermerControle();
        croix->OnClick(croix);
    });
    EXPECT_EQ(r, 7);
    EXPECT_EQ(expediteur, d.PanelTitre().BoutonFermerControle());
}

TEST_F(BoiteDeDialogue, AHandlerThatRaisesLeavesTheDialogOpen) {
    TOvSkinBoiteDeDialogue d(nullptr, {B::OvBCancel, B::OvBOK}, QString(), {}, nullptr);
    d.SetOnBoutonClick(B::OvBOK, [](vcl::TCustomControl*) { throw std::runtime_error("refus"); });
    bool resteOuverte = false;
    const int r = Executer(d, [&](TOvCustomBoiteDeDialogue& AD) {
        EXPECT_THROW(AD.CliquerBouton(B::OvBOK), std::runtime_error);
        resteOuverte = AD.EnAffichageModal() && !AD.FermetureDemandee();
        AD.CliquerBouton(B::OvBCancel);
    });
    EXPECT_TRUE(resteOuverte);
    EXPECT_EQ(r, 2);
}

TEST_F(BoiteDeDialogue, EnabledFlagsAreKeptPerKind) {
    TOvSkinBoiteDeDialogue d(nullptr, {B::OvBCancel, B::OvBOK}, QString(), {}, nullptr);
    d.SetBoutonActif(B::OvBOK, false);
    EXPECT_FALSE(d.Bouton(B::OvBOK)->Enabled());
    d.SetBoutons({B::OvBOK, B::OvBNo});
    EXPECT_FALSE(d.Bouton(B::OvBOK)->Enabled());
    EXPECT_TRUE(d.Bouton(B::OvBNo)->Enabled());
    EXPECT_FALSE(d.GetBoutonActif(B::OvBAucun));
    d.SetBoutonActif(B::OvBAucun, true);
    EXPECT_FALSE(d.GetBoutonActif(B::OvBAucun));
    // A disabled button cannot close the dialog from code either.
    d.CliquerBouton(B::OvBOK);
    EXPECT_EQ(d.BoutonAppuye(), B::OvBAucun);
}

TEST_F(BoiteDeDialogue, ContentAreaFollowsTheFrame) {
    TOvSkinBoiteDeDialogue sans(nullptr, {B::OvBOK}, QString(), {}, nullptr);
    EXPECT_EQ(sans.GetClientWidth(), 300);
    EXPECT_EQ(sans.GetClientHeight(), 100);

    TOvSkinBoiteDeDialogue avec(nullptr, {B::OvBOK}, QString(), ClasseCadre<TCadreEssai>(), nullptr);
    ASSERT_NE(avec.Cadre(), nullptr);
    EXPECT_EQ(avec.ClassOfCadre(), ClasseCadre<TCadreEssai>());
    EXPECT_EQ(avec.GetClientWidth(), 250);
    EXPECT_EQ(avec.GetClientHeight(), 120);
    // The frame then fills the client panel.
    EXPECT_EQ(avec.Cadre()->Width(), avec.PanneauClient().Width());
    EXPECT_EQ(avec.Cadre()->Height(), avec.PanneauClient().Height());

    avec.SetClassOfCadre({});
    EXPECT_EQ(avec.Cadre(), nullptr);
    EXPECT_FALSE(avec.ClassOfCadre());
    EXPECT_EQ(avec.GetClientHeight(), 100);
}

TEST_F(BoiteDeDialogue, ClientHeightCountsTheBandAndTheStrip) {
    TOvSkinBoiteDeDialogue d(nullptr, {B::OvBOK}, QString(), {}, nullptr);
    d.PanelTitre().SetVertAutoSize(false);
    d.PanelTitre().SetHeight(25);
    d.SetClientHeight(200);
    EXPECT_EQ(d.Height() - 16, 200 + 29 + 34);
    EXPECT_EQ(d.GetClientHeight(), 200);
    // Rounded corners on the client panel add its border twice.
    d.PanneauClient().SetCoinsArrondis(cCoinsArrondisDefaut);
    d.SetBordurePanneauClient(6);
    d.SetClientHeight(200);
    EXPECT_EQ(d.Height() - 16, 200 + 29 + 34 + 12);
    EXPECT_EQ(d.GetClientHeight(), 200);
}

TEST_F(BoiteDeDialogue, UnusedFormPropertiesReadUnused) {
    TOvSkinBoiteDeDialogue d;
    d.SetColor(QStringLiteral("clRed"));
    EXPECT_EQ(d.Color(), u"Inutilisé");
    EXPECT_EQ(d.BorderStyle(), u"Inutilisé");
}

TEST_F(BoiteDeDialogue, AClassThatIsNotAFrameIsRefused) {
    TOvSkinBoiteDeDialogue d;
    EXPECT_THROW(d.SetClassOfCadre(ClasseCadre<TPasUnCadre>()), EInvalidCast);
    EXPECT_EQ(d.Cadre(), nullptr);
}

TEST_F(BoiteDeDialogue, DialogOfAControl) {
    TOvSkinBoiteDeDialogue d(nullptr, {B::OvBOK}, QString(), ClasseCadre<TCadreEssai>(), nullptr);
    auto* cadre = static_cast<TCadreEssai*>(d.Cadre());
    EXPECT_EQ(BoiteDeDialogueDuControle(&cadre->Case), &d);
    vcl::TCustomControl principale;
    TOvCheckBox ailleurs;
    ailleurs.SetParent(&principale);
    EXPECT_EQ(BoiteDeDialogueDuControle(&ailleurs), nullptr);
    EXPECT_EQ(BoiteDeDialogueDuControle(nullptr), nullptr);
}

TEST_F(BoiteDeDialogue, SkinnedDialogTakesItsColoursFromTheSkin) {
    TOvbsSkinData skin;
    skin.SetSkinJeuxCouleurs(JeuDeCouleurs(5));
    const TJeuxCouleurs& j = skin.SkinJeuxCouleurs();
    TOvSkinBoiteDeDialogue d(nullptr, {B::OvBCancel, B::OvBOK}, QString(), {}, &skin);
    EXPECT_EQ(d.CouleurFond(), j.CouleurLight);
    EXPECT_EQ(d.Arrondi().CouleurBordure()->CouleurActive(), j.CouleurFoncee);
    EXPECT_EQ(d.PanelTitre().Color, j.CouleurFoncee);
    // With skin data the buttons are joined.
    EXPECT_EQ(d.Bouton(B::OvBCancel)->Left() + d.Bouton(B::OvBCancel)->Width(), d.Bouton(B::OvBOK)->Left());

    auto* dlg = dynamic_cast<TOvCustomSkinBoiteDeDialogue*>(&d);
    dlg->Activation(false);
    EXPECT_EQ(d.PanelTitre().Color, j.CouleurMoyen1);
    EXPECT_EQ(d.PanelTitre().Font().Color, j.CouleurLight);
    dlg->Activation(true);
    EXPECT_EQ(d.PanelTitre().Color, j.CouleurFoncee);
    EXPECT_EQ(d.PanelTitre().Font().Color, skin.GetPolice(cPoliceTitreActif).Color);
}

TEST_F(BoiteDeDialogue, CustomTitleButtonsByName) {
    TOvSkinBoiteDeDialogue d;
    TOvFlatBoutonImage* a = d.AjouterBoutonPersoTitre(-1, QStringLiteral("A"));
    TOvFlatBoutonImage* b = d.AjouterBoutonPersoTitre(0, QStringLiteral("B"));
    EXPECT_EQ(d.GetBoutonPersoTitre(QStringLiteral("a")), a);
    EXPECT_EQ(d.GetBoutonPersoTitre(QStringLiteral("B")), b);
    // A stands further left than B, both left of the close cross.
    EXPECT_LT(a->Left(), b->Left());
    EXPECT_LT(b->Left(), d.PanelTitre().BoutonFermerControle()->Left());
    d.SupprimerBoutonPersoTitre(QStringLiteral("A"));
    EXPECT_EQ(d.GetBoutonPersoTitre(QStringLiteral("A")), nullptr);
}

} // namespace
