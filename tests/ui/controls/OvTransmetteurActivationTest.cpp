#include "ui/controls/OvTransmetteurActivation.h"

#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"

#include <gtest/gtest.h>

using namespace vsm;

namespace {

// A container owning a transmitter, as the group box and the panels do.
class TConteneur : public vcl::TCustomControl, public ITransmetteurActivable {
public:
    explicit TConteneur(vcl::TCustomControl* AParent = nullptr) : FTransmetteur(this) {
        if (AParent)
            SetParent(AParent);
    }
    bool GestionActivation = true;
    void SetEnabled(bool AValeur) override {
        vcl::TCustomControl::SetEnabled(AValeur);
        if (GestionActivation)
            MAJActivationDesDescandants(AValeur);
    }
    TNotifyEvent GetSurActivation() override { return FTransmetteur.GetSurActivationB(); }
    void SetSurActivation(TNotifyEvent AValeur) override { FTransmetteur.SetSurActivationB(std::move(AValeur)); }
    void MAJActivationDesDescandants(bool AActivation) override {
        FTransmetteur.MAJActivationDesDescandants(AActivation);
    }

private:
    TOvTransmetteurActivation FTransmetteur;
};

class Transmetteur : public ::testing::Test {
protected:
    void SetUp() override { essai::AssurerApplicationGraphique(); }
};

TEST_F(Transmetteur, LEtatDescendEtLaReactivationEstAnnoncee) {
    TConteneur groupe;
    vcl::TCustomControl panneau;
    panneau.SetParent(&groupe);
    vcl::TCustomControl caseACocher;
    caseACocher.SetParent(&panneau);
    std::vector<vcl::TCustomControl*> expediteurs;
    groupe.SetSurActivation([&](vcl::TCustomControl* s) { expediteurs.push_back(s); });

    groupe.SetEnabled(false);
    EXPECT_FALSE(panneau.Enabled());
    EXPECT_FALSE(caseACocher.Enabled());
    EXPECT_TRUE(expediteurs.empty()); // disabling announces nothing

    groupe.SetEnabled(true);
    EXPECT_TRUE(panneau.Enabled());
    EXPECT_TRUE(caseACocher.Enabled());
    ASSERT_EQ(expediteurs.size(), 1u);
    EXPECT_EQ(expediteurs[0], &groupe);
}

TEST_F(Transmetteur, UnConteneurImbriqueGereSonSousArbre) {
    TConteneur groupe;
    TConteneur imbrique(&groupe);
    imbrique.GestionActivation = false;
    vcl::TCustomControl enfant;
    enfant.SetParent(&imbrique);
    groupe.SetEnabled(false);
    EXPECT_FALSE(imbrique.Enabled());
    EXPECT_TRUE(enfant.Enabled()); // its own handling is off

    imbrique.GestionActivation = true;
    groupe.SetEnabled(true);
    groupe.SetEnabled(false);
    EXPECT_FALSE(enfant.Enabled());
}

TEST_F(Transmetteur, ExclusionsEtControlesSansFenetre) {
    vcl::TCustomControl racine;
    vcl::TCustomControl exclu, autre, petitEnfant;
    exclu.SetParent(&racine);
    autre.SetParent(&racine);
    petitEnfant.SetParent(&exclu);
    TOvTransmetteurActivation::TransmettreActivation(&racine, false, {&exclu});
    EXPECT_TRUE(exclu.Enabled());
    EXPECT_TRUE(petitEnfant.Enabled());
    EXPECT_FALSE(autre.Enabled());

    // A windowless control holds nothing: its children are not walked.
    struct TSansFenetre : vcl::TCustomControl {
        bool EstControleFenetre() const override { return false; }
    } image;
    vcl::TCustomControl dessous;
    dessous.SetParent(&image);
    TOvTransmetteurActivation::TransmettreActivation(&image, false);
    EXPECT_TRUE(dessous.Enabled());
}

} // namespace
