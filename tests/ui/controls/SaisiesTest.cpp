#include "ui/controls/Saisies.h"

#include "core/objects/ObjetInterfacable.h"

#include <gtest/gtest.h>

using namespace vsm;

namespace {

// An entry field that ends its entry the way the real fields do.
class TChampEssai : public TObjetInterfacable, public IControleDynamiqueSaisie {
    VSM_INTERFACES(TObjetInterfacable, IControleDynamiqueSaisie)
public:
    bool Affiche = true;
    void TerminerSaisie(bool AValider) override {
        DrapeauxSaisie |= AValider ? uint8_t(cSaisieValidee | cSaisieNavigation | cSaisieSortie) : cSaisieAnnulee;
    }
    bool EstEnSaisie() override { return Affiche; }
};

class Saisies : public ::testing::Test {
protected:
    void SetUp() override {
        DrapeauxSaisie = 0;
        DefinirControleDynamiqueSaisie(nullptr);
        FAncien = ChangerTestSaisieEnCours(&TestSaisieEnCoursParDefaut);
    }
    void TearDown() override {
        DefinirControleDynamiqueSaisie(nullptr);
        ChangerTestSaisieEnCours(FAncien);
        DrapeauxSaisie = 0;
    }
    TTestSaisieEnCours FAncien;
};

TEST_F(Saisies, SansChampOuvertRienNeChange) {
    DrapeauxSaisie = 0x40; // whatever a field left there
    EXPECT_FALSE(SaisieEnCours(true));
    EXPECT_FALSE(SaisieEnCours(false));
    EXPECT_EQ(DrapeauxSaisie, 0x40);
}

TEST_F(Saisies, UnChampMasqueNEstPasEnSaisie) {
    IPtr<TChampEssai> champ(Creer<TChampEssai>());
    champ->Affiche = false;
    DefinirControleDynamiqueSaisie(champ.get());
    EXPECT_FALSE(SaisieEnCours(false));
    EXPECT_EQ(DrapeauxSaisie, 0);
}

TEST_F(Saisies, LaDemandeTermineLaSaisieOuverte) {
    struct Cas {
        bool annuler;
        uint8_t drapeaux;
    };
    for (const Cas& c : {Cas{true, uint8_t(cSaisieValidee | cSaisieAnnulee)},
                         Cas{false, uint8_t(cSaisieValidee | cSaisieNavigation | cSaisieSortie)}}) {
        DrapeauxSaisie = 0;
        IPtr<TChampEssai> champ(Creer<TChampEssai>());
        DefinirControleDynamiqueSaisie(champ.get());
        EXPECT_TRUE(SaisieEnCours(c.annuler));
        EXPECT_EQ(DrapeauxSaisie, c.drapeaux);
        // Discarding wins: the loop reads bit 1 before bit 0.
        EXPECT_EQ((DrapeauxSaisie & cSaisieAnnulee) != 0, c.annuler);
    }
}

TEST_F(Saisies, LEnregistrementGardeUneReference) {
    TChampEssai* champ = Creer<TChampEssai>();
    champ->AddRef();
    DefinirControleDynamiqueSaisie(champ);
    EXPECT_EQ(champ->RefCount(), 2);
    EXPECT_EQ(ControleDynamiqueSaisie(), static_cast<IControleDynamiqueSaisie*>(champ));
    DefinirControleDynamiqueSaisie(nullptr);
    EXPECT_EQ(champ->RefCount(), 1);
    EXPECT_EQ(ControleDynamiqueSaisie(), nullptr);
    champ->Release();
}

TEST_F(Saisies, UnTestDeRemplacementPeutEnchainerSurLePrecedent) {
    bool autreSaisie = false;
    TTestSaisieEnCours precedent;
    precedent = ChangerTestSaisieEnCours([&] { return autreSaisie || (precedent && precedent()); });
    EXPECT_FALSE(SaisieEnCours(false));

    IPtr<TChampEssai> champ(Creer<TChampEssai>());
    DefinirControleDynamiqueSaisie(champ.get());
    EXPECT_TRUE(SaisieEnCours(false)); // the default test still answers

    DefinirControleDynamiqueSaisie(nullptr);
    DrapeauxSaisie = 0;
    autreSaisie = true;
    EXPECT_TRUE(SaisieEnCours(true)); // and the new one adds its own
    EXPECT_EQ(DrapeauxSaisie, cSaisieValidee | cSaisieAnnulee);
}

TEST_F(Saisies, LeModuleInstalleLeTestParDefautEtLibereLeChamp) {
    ChangerTestSaisieEnCours(nullptr);
    IPtr<TChampEssai> champ(Creer<TChampEssai>());
    DefinirControleDynamiqueSaisie(champ.get());
    EXPECT_FALSE(SaisieEnCours(false)); // no test at all: no entry

    ModuleSaisies.Initialisation();
    EXPECT_TRUE(SaisieEnCours(false));
    ModuleSaisies.Finalisation();
    EXPECT_EQ(ControleDynamiqueSaisie(), nullptr);
    EXPECT_EQ(champ->RefCount(), 1);
}

} // namespace
