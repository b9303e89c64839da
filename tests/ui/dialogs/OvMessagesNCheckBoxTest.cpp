#include "ui/dialogs/OvMessagesNCheckBox.h"

#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"

#include <gtest/gtest.h>

using namespace vsm;
using B = TOvBDBouton;

namespace {

class MessagesNCheckBox : public ::testing::Test {
protected:
    void SetUp() override { essai::AssurerApplicationGraphique(); }
    void TearDown() override {
        vcl::TBoucleModale::CrochetDebut() = {};
        PoserInformationProduitMessages({});
    }
};

TEST_F(MessagesNCheckBox, ChoicesAreListedAndReadByName) {
    TOvSkinBoiteDeDialogueNCheckBox d(nullptr, {B::OvBCancel, B::OvBOK}, QStringLiteral("Choix"), nullptr);
    TOvCustomNCheckBox& n = *d.NCheckBox;
    n.AjouterUneCheckBox(QStringLiteral("Case A"), 0, QStringLiteral("A"), -1, false);
    n.AjouterUneCheckBox(QStringLiteral("Case B"), 0, QStringLiteral("B"), -1, true);
    n.AjouterUneCheckBox(QStringLiteral("Case C"), 1, QStringLiteral("C"), 0, false);
    EXPECT_EQ(n.GetNbCheckBox(), 3u);
    EXPECT_EQ(n.GetNomIemeCheckBoxVisible(1), u"C");
    EXPECT_EQ(n.GetNomIemeCheckBoxVisible(2), u"A");
    EXPECT_EQ(n.GetNomIemeCheckBoxVisible(4), u"");
    EXPECT_TRUE(n.GetCheckBoxChecked(QStringLiteral("B")));
    EXPECT_FALSE(n.GetCheckBoxChecked(QStringLiteral("inconnue")));

    n.SetCheckBoxVisible(QStringLiteral("A"), false);
    EXPECT_EQ(n.GetNbCheckBox(), 2u);
    EXPECT_EQ(n.GetNomIemeCheckBoxVisible(2), u"B");

    // Without a name, the caption is the name.
    n.AjouterUneCheckBox(QStringLiteral("Sans nom"), 0, QString(), -1, true);
    EXPECT_TRUE(n.GetCheckBoxChecked(QStringLiteral("Sans nom")));
    n.SupprimerUneCkeckBox(QStringLiteral("Sans nom"));
    EXPECT_FALSE(n.GetCheckBoxChecked(QStringLiteral("Sans nom")));
    n.SupprimerUneCkeckBox(QStringLiteral("inconnue"));
    EXPECT_EQ(n.GetNbCheckBox(), 2u);
}

TEST_F(MessagesNCheckBox, RadioButtonsHaveAGroupCheckBoxesDoNot) {
    TOvConfirmationNCheckBox c(nullptr, {B::OvBCancel, B::OvBOK}, nullptr);
    TOvCustomNCheckBox& n = *c.NCheckBox;
    n.SetTitreMessage(QStringLiteral("Message de confirmation"));
    n.SetTexteMessage(QStringLiteral("Confirmez-vous la récupération :"));
    n.AjouterUnRadioButton(QStringLiteral("Compétences de la classe"), 0, QStringLiteral("COMPCLASSE"), 1, true);
    n.AjouterUnRadioButton(QStringLiteral("Tous"), 0, QStringLiteral("TOUS"), 2, false);
    n.AjouterUneCheckBox(QStringLiteral("Case"), 0, QStringLiteral("CASE"), -1, false);
    n.SetCheckBoxGroupe(QStringLiteral("TOUS"), 3);
    EXPECT_EQ(n.GetCheckBoxGroupe(QStringLiteral("TOUS")), 3u);
    n.SetCheckBoxGroupe(QStringLiteral("CASE"), 3);
    EXPECT_EQ(n.GetCheckBoxGroupe(QStringLiteral("CASE")), 0u);

    vcl::TBoucleModale::CrochetDebut() = [&](vcl::TCustomControl&) {
        n.SetCheckBoxChecked(QStringLiteral("TOUS"), true);
        c.CliquerBouton(B::OvBOK);
    };
    c.Afficher(true);
    EXPECT_EQ(ResultatModalDeBouton(c.BoutonAppuye()), 1);
    // The choices are still there once the box has closed.
    EXPECT_TRUE(n.GetCheckBoxChecked(QStringLiteral("TOUS")));
}

TEST_F(MessagesNCheckBox, TextsResizeTheDialogStatesDoNot) {
    TOvInformationNCheckBox i;
    TOvCustomNCheckBox& n = *i.NCheckBox;
    const int avant = i.GetClientHeight();
    EXPECT_EQ(avant, 118); // the frame's minimum height
    QString long_;
    for (int k = 0; k < 40; ++k)
        long_ += QStringLiteral("Une ligne de texte assez longue pour revenir à la ligne. ");
    n.SetTexteMessage(long_);
    const int apres = i.GetClientHeight();
    EXPECT_GT(apres, avant);
    EXPECT_LE(apres, 418);
    n.SetTexteCheckBoxBas(QStringLiteral("Ne plus afficher"));
    i.SetClientHeight(apres + 50);
    n.SetCheckBoxBasChecked(true);
    EXPECT_TRUE(n.GetCheckBoxBasChecked());
    // A state change leaves the size as it was set.
    EXPECT_EQ(i.GetClientHeight(), apres + 50);
}

TEST_F(MessagesNCheckBox, CaptionsUseTheVersionWhenKnown) {
    EXPECT_EQ(TOvInformationNCheckBox().Caption(), u"Information");
    EXPECT_EQ(TOvConfirmationNCheckBox().Caption(), u"Confirmation");
    PoserInformationProduitMessages({{}, [] { return QStringLiteral("Vesmarin 2.1"); }});
    EXPECT_EQ(TOvInformationNCheckBox().Caption(), u"Information - Vesmarin 2.1");
    EXPECT_EQ(TOvMrFicheNCheckBox(nullptr, QStringLiteral("Aide"), nullptr).Caption(), u"Aide");
}

TEST_F(MessagesNCheckBox, HarmlessOnAnotherFrame) {
    TOvSkinBoiteDeDialogueNCheckBox d;
    d.SetClassOfCadre(ClasseCadre<TOvFrame>());
    TOvCustomNCheckBox& n = *d.NCheckBox;
    n.SetTexteMessage(QStringLiteral("x"));
    n.AjouterUneCheckBox(QStringLiteral("A"), 0, QStringLiteral("A"), -1, true);
    EXPECT_EQ(n.GetTexteMessage(), u"");
    EXPECT_FALSE(n.GetCheckBoxChecked(QStringLiteral("A")));
    EXPECT_EQ(n.GetNbCheckBox(), 0u);
    EXPECT_EQ(n.GetLargeur(), 0);
    TOvCustomNCheckBox orphelin(nullptr);
    EXPECT_EQ(orphelin.GetTitreQuestion(), u"");
    orphelin.SetLargeur(10);
}

} // namespace
