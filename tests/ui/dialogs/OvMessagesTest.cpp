#include "ui/dialogs/OvMessages.h"

#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"

#include "ui/controls/OvbsSkinButton.h"
#include "ui/dialogs/OvPanelTitre.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>

#include <gtest/gtest.h>

using namespace vsm;
using B = TOvBDBouton;

namespace {

class Messages : public ::testing::Test {
protected:
    void SetUp() override { essai::AssurerApplicationGraphique(); }
    void TearDown() override {
        vcl::TBoucleModale::CrochetDebut() = {};
        PoserInformationProduitMessages({});
    }
    // Every box that opens is recorded by its caption, then closed as
    // Escape would close it.
    void FermerChaqueBoite() {
        vcl::TBoucleModale::CrochetDebut() = [this](vcl::TCustomControl& AFenetre) {
            auto& d = dynamic_cast<TOvCustomBoiteDeDialogue&>(AFenetre);
            Ouvertes.push_back(d.Caption());
            EnCours.push_back(MessageEnCours());
            d.CliquerBouton(d.BoutonEchap());
        };
    }
    std::vector<QString> Ouvertes;
    std::vector<bool> EnCours;
};

TEST_F(Messages, ConfirmationAsksYesOrNo) {
    TOvConfirmation c;
    EXPECT_EQ(c.Boutons(), (TOvBDBoutons{B::OvBYes, B::OvBNo}));
    EXPECT_EQ(c.Bouton(B::OvBYes)->Caption(), u"&Oui");
    EXPECT_FALSE(c.BoutonFermerTitre());
    EXPECT_EQ(c.PanelTitre().Color, cCouleurTitreConfirmation);
    EXPECT_FALSE(c.Differe);
    FermerChaqueBoite();
    c.Afficher(true);
    EXPECT_EQ(ResultatModalDeBouton(c.BoutonAppuye()), 7);
    EXPECT_EQ(c.BoutonParDefaut(), B::OvBYes);
}

TEST_F(Messages, DefaultFocusAndEscapeOfAConfirmation) {
    struct Cas {
        TOvBDBoutons Boutons;
        B ParDefaut;
        int Echap;
    };
    const Cas cas[] = {{{B::OvBYes, B::OvBNo, B::OvBCancel}, B::OvBYes, 2},
                       {{B::OvBCancel, B::OvBOK}, B::OvBAucun, 2},
                       {{B::OvBFermer}, B::OvBFermer, 1}};
    FermerChaqueBoite();
    for (const Cas& c : cas) {
        TOvConfirmation boite(nullptr, c.Boutons, {}, nullptr);
        boite.Afficher(true);
        EXPECT_EQ(boite.BoutonParDefaut(), c.ParDefaut) << c.Boutons.Bits();
        EXPECT_EQ(ResultatModalDeBouton(boite.BoutonAppuye()), c.Echap) << c.Boutons.Bits();
    }
}

TEST_F(Messages, InformationAndHelpSheetLook) {
    TOvInformation i;
    EXPECT_EQ(i.Boutons(), (TOvBDBoutons{B::OvBFermer}));
    EXPECT_TRUE(i.BoutonFermerTitre());
    EXPECT_TRUE(i.Differe);
    EXPECT_EQ(i.PanelTitre().Color, cCouleurTitreInformation);
    EXPECT_EQ(i.PanneauClient().Color, clWhite);
    EXPECT_EQ(i.CouleurFond(), 0xF5F5F5);

    TOvMrFiche f(nullptr, QStringLiteral("Fiche"), {}, nullptr);
    EXPECT_EQ(f.Caption(), u"Fiche");
    EXPECT_FALSE(f.Differe);
    EXPECT_EQ(f.PanelTitre().Color, cCouleurTitreMrFiche);
    FermerChaqueBoite();
    f.Afficher(true);
    EXPECT_EQ(f.BoutonParDefaut(), B::OvBFermer);
    EXPECT_EQ(ResultatModalDeBouton(f.BoutonAppuye()), 1);
}

TEST_F(Messages, CaptionsNameTheProduct) {
    const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    EXPECT_EQ(TOvInformation().Caption(), QStringLiteral("Information - ") + exe);
    PoserInformationProduitMessages({[] { return QStringLiteral("Vesmarin"); }, {}});
    EXPECT_EQ(TOvInformation().Caption(), u"Information - Vesmarin");
    EXPECT_EQ(TOvConfirmation().Caption(), u"Confirmation - Vesmarin");
}

TEST_F(Messages, MessageEnCoursWhileABoxIsShown) {
    EXPECT_FALSE(MessageEnCours());
    FermerChaqueBoite();
    TOvConfirmation c;
    c.Afficher(true);
    ASSERT_EQ(EnCours.size(), 1u);
    EXPECT_TRUE(EnCours[0]);
    EXPECT_FALSE(MessageEnCours());
}

TEST_F(Messages, InformationWaitsUntilTheBoxOnScreenIsClosed) {
    TOvConfirmation c;
    std::vector<QString> ordre;
    vcl::TBoucleModale::CrochetDebut() = [&](vcl::TCustomControl& AFenetre) {
        if (&AFenetre == &c) {
            ordre.push_back(QStringLiteral("confirmation ouverte"));
            TOvInformation i;
            QTimer::singleShot(0, [&] {
                ordre.push_back(QStringLiteral("confirmation fermée"));
                c.CliquerBouton(B::OvBNo);
            });
            i.Afficher(true);
            ordre.push_back(QStringLiteral("information fermée"));
        } else {
            ordre.push_back(QStringLiteral("information ouverte"));
            EXPECT_FALSE(c.Visible());
            EXPECT_TRUE(MessageEnCours());
            dynamic_cast<TOvCustomBoiteDeDialogue&>(AFenetre).CliquerBouton(B::OvBFermer);
        }
    };
    c.Afficher(true);
    const std::vector<QString> attendu = {QStringLiteral("confirmation ouverte"), QStringLiteral("confirmation fermée"),
                                          QStringLiteral("information ouverte"), QStringLiteral("information fermée")};
    EXPECT_EQ(ordre, attendu);
    EXPECT_EQ(ResultatModalDeBouton(c.BoutonAppuye()), 7);
    EXPECT_FALSE(MessageEnCours());
}

TEST_F(Messages, QueuedInformationOpensAfterTheNextBoxInArrivalOrder) {
    auto* i1 = new TOvInformation();
    i1->SetCaption(QStringLiteral("I1"));
    i1->Afficher(false);
    auto* i2 = new TOvInformation();
    i2->SetCaption(QStringLiteral("I2"));
    i2->Afficher(false);
    EXPECT_EQ(NombreMessagesEnAttente(), 2);
    FermerChaqueBoite();
    TOvConfirmation c;
    c.SetCaption(QStringLiteral("C"));
    c.Afficher(true);
    const std::vector<QString> attendu = {QStringLiteral("C"), QStringLiteral("I1"), QStringLiteral("I2")};
    EXPECT_EQ(Ouvertes, attendu);
    EXPECT_EQ(NombreMessagesEnAttente(), 0);
}

} // namespace
