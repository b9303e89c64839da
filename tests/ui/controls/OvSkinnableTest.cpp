#include "ui/controls/OvSkinnable.h"

#include "platform/skin/bsSkinData.h"
#include "platform/vcl/Controles.h"
#include "tests/platform/vcl/ApplicationGraphiqueEssai.h"
#include "ui/controls/OvbsSkinData.h"

#include <gtest/gtest.h>

using namespace vsm;

namespace {

// One of the program's own skinned controls.
class TControleSkinne : public vcl::TCustomControl {
public:
    explicit TControleSkinne(vcl::TCustomControl* AParent = nullptr) : FSkin(this) {
        if (AParent)
            SetParent(AParent);
        FSkin.SetOnInitialiseSkinData(TEventInitSkinData(this, &TControleSkinne::SurInit));
    }
    ~TControleSkinne() override { FSkin.MarquerDestruction(); }
    TOvCustomSkinnable& Skin() { return FSkin; }
    int Initialisations = 0;

private:
    void SurInit(TOvbsSkinData*) { ++Initialisations; }
    TOvCustomSkinnable FSkin;
};

// A subclass of a skin-engine control.
class TControleMoteur : public vcl::TCustomControl, public skin::TbsControleSkin {
public:
    explicit TControleMoteur(vcl::TCustomControl* AParent) : FSkin(this) {
        SetParent(AParent);
        FSkin.SetOnInitialiseSkinData(TEventInitSkinData(this, &TControleMoteur::SurInit));
    }
    skin::TFamilleControleSkin FamilleSkin() const override { return skin::TFamilleControleSkin::fcControleSkin; }
    TOvBSCustomSkinnable& Skin() { return FSkin; }
    int Initialisations = 0;

private:
    void SurInit(TOvbsSkinData*) { ++Initialisations; }
    TOvBSCustomSkinnable FSkin;
};

class Skinnable : public ::testing::Test {
protected:
    void SetUp() override { essai::AssurerApplicationGraphique(); }
    TOvbsSkinData FSkinA, FSkinB;
};

TEST_F(Skinnable, UnControleCreePlusTardPrendLeSkinDeSaFiche) {
    TControleSkinne fiche;
    fiche.Skin().SetOvSkinData(&FSkinA);
    vcl::TCustomControl panneauSimple;
    panneauSimple.SetParent(&fiche);
    TControleSkinne panneau(&panneauSimple);
    EXPECT_FALSE(panneau.Skin().IsInitialized());
    TOvbsSkinData* trouve = nullptr;
    EXPECT_TRUE(TOutilSkinnable::ChercherSkinData(&panneau, trouve));
    EXPECT_EQ(trouve, &FSkinA);
    panneau.Skin().InitSiNecessaire(); // what its first paint does
    EXPECT_EQ(panneau.Skin().GetOvSkinData(), &FSkinA);
    EXPECT_EQ(panneau.Initialisations, 1);
    EXPECT_EQ(SkinnableDe(&panneau), &panneau.Skin());
    EXPECT_EQ(SkinnableDe(&panneauSimple), nullptr);
}

TEST_F(Skinnable, PropagationATraversLesControlesSimples) {
    TControleSkinne fiche;
    vcl::TCustomControl panneauSimple;
    panneauSimple.SetParent(&fiche);
    TControleSkinne bouton(&panneauSimple);
    TControleSkinne dejaSkinne(&fiche);
    dejaSkinne.Skin().SetOvSkinData(&FSkinB);
    TControleSkinne petitEnfant(&dejaSkinne);
    petitEnfant.Skin().ResetSkinData(false);

    fiche.Skin().SetOvSkinData(&FSkinA);
    EXPECT_EQ(bouton.Skin().GetOvSkinData(), &FSkinA);
    EXPECT_EQ(dejaSkinne.Skin().GetOvSkinData(), &FSkinB) << "an initialised child keeps its own";
    EXPECT_EQ(petitEnfant.Skin().GetOvSkinData(), nullptr) << "and is not descended into";
    EXPECT_EQ(fiche.Initialisations, 1);

    // The same skin data again changes nothing and calls nothing.
    fiche.Skin().SetOvSkinData(&FSkinA);
    EXPECT_EQ(fiche.Initialisations, 1);

    // Clearing the parent clears every child.
    fiche.Skin().SetOvSkinData(nullptr);
    EXPECT_EQ(bouton.Skin().GetOvSkinData(), nullptr);
    EXPECT_EQ(dejaSkinne.Skin().GetOvSkinData(), nullptr);
}

TEST_F(Skinnable, ResetSansEtAvecLesEnfants) {
    TControleSkinne fiche;
    TControleSkinne enfant(&fiche);
    fiche.Skin().SetOvSkinData(&FSkinA);
    ASSERT_EQ(enfant.Skin().GetOvSkinData(), &FSkinA);
    fiche.Skin().ResetSkinData(false);
    EXPECT_EQ(fiche.Skin().GetOvSkinData(), nullptr);
    EXPECT_EQ(enfant.Skin().GetOvSkinData(), &FSkinA);
    fiche.Skin().SetOvSkinData(&FSkinB);
    fiche.Skin().ResetSkinData(true);
    EXPECT_EQ(enfant.Skin().GetOvSkinData(), nullptr);
}

TEST_F(Skinnable, EnConceptionChaqueControleEstInitialise) {
    TControleSkinne fiche;
    fiche.Skin().SetOvSkinData(&FSkinA);
    TControleSkinne milieu(&fiche);
    TControleSkinne bas(&milieu);
    milieu.SetDesigning(true);
    EXPECT_TRUE(milieu.Skin().IsInitialized());
    TOvbsSkinData* trouve = &FSkinB;
    EXPECT_TRUE(TOutilSkinnable::ChercherSkinDataParent(&bas, trouve));
    EXPECT_EQ(trouve, nullptr) << "the search stops at the control in design mode";
}

TEST_F(Skinnable, UnControleEnDestructionEstTraverse) {
    TControleSkinne fiche;
    auto milieu = std::make_unique<TControleSkinne>(&fiche);
    TControleSkinne bas(milieu.get());
    milieu->Skin().MarquerDestruction();
    fiche.Skin().SetOvSkinData(&FSkinA);
    EXPECT_EQ(milieu->Skin().GetOvSkinData(), nullptr);
    EXPECT_EQ(bas.Skin().GetOvSkinData(), &FSkinA);
    bas.SetParent(nullptr);
    milieu.reset();
    TOvbsSkinData* trouve = &FSkinB;
    EXPECT_FALSE(TOutilSkinnable::ChercherSkinDataParent(&bas, trouve));
    EXPECT_EQ(trouve, nullptr);
}

TEST_F(Skinnable, ControlesDuMoteur) {
    TControleSkinne fiche;
    TControleMoteur moteur(&fiche);
    TControleSkinne dansMoteur(&moteur);
    moteur.SetSkinDataName(QStringLiteral("panel"));
    fiche.Skin().SetOvSkinData(&FSkinA);
    EXPECT_EQ(moteur.SkinData(), &FSkinA);
    EXPECT_EQ(moteur.Skin().GetOvSkinData(), &FSkinA);
    EXPECT_EQ(dansMoteur.Skin().GetOvSkinData(), &FSkinA);
    EXPECT_EQ(moteur.Initialisations, 1);
    // The event runs again for the same skin data.
    moteur.Skin().SetOvSkinData(&FSkinA);
    EXPECT_EQ(moteur.Initialisations, 2);
    // Clearing resets the cached description.
    moteur.SetIndexSkin(4);
    moteur.Skin().ResetSkinData(false);
    EXPECT_EQ(moteur.SkinData(), nullptr);
    EXPECT_EQ(moteur.IndexSkin(), -1);
    EXPECT_EQ(dansMoteur.Skin().GetOvSkinData(), &FSkinA);
    // Skin data of another class is not the program's.
    skin::TbsSkinData autre;
    moteur.SetSkinData(&autre);
    EXPECT_THROW(moteur.Skin().GetOvSkinData(), EInvalidCast);
    moteur.SetSkinData(nullptr);
}

} // namespace
