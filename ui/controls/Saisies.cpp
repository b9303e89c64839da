#include "ui/controls/Saisies.h"

namespace vsm {

uint8_t DrapeauxSaisie = 0;

namespace {

TTestSaisieEnCours& Test() {
    static TTestSaisieEnCours test = &TestSaisieEnCoursParDefaut;
    return test;
}

IPtr<IControleDynamiqueSaisie>& Controle() {
    static IPtr<IControleDynamiqueSaisie> controle;
    return controle;
}

TCompteurModule gSaisies;
constexpr char NomSaisies[] = "Saisies";

void InitialiserSaisies() {
    if (gSaisies.Initialiser()) {
        AnnoncerInitialisation(NomSaisies);
        Test() = &TestSaisieEnCoursParDefaut;
    }
}

void FinaliserSaisies() {
    if (gSaisies.Finaliser()) {
        AnnoncerFinalisation(NomSaisies);
        Controle().reset();
    }
}

} // namespace

const TModule ModuleSaisies = {NomSaisies, &InitialiserSaisies, &FinaliserSaisies};

bool SaisieEnCours(bool AAnnuler) {
    const TTestSaisieEnCours test = Test();
    const bool enCours = test && test();
    if (enCours) {
        DrapeauxSaisie |= cSaisieValidee;
        if (AAnnuler)
            DrapeauxSaisie |= cSaisieAnnulee;
        else
            DrapeauxSaisie |= cSaisieNavigation | cSaisieSortie;
    }
    return enCours;
}

TTestSaisieEnCours ChangerTestSaisieEnCours(TTestSaisieEnCours ATest) {
    TTestSaisieEnCours ancien = std::move(Test());
    Test() = std::move(ATest);
    return ancien;
}

bool TestSaisieEnCoursParDefaut() {
    // A counted copy: the field may clear its registration while it answers.
    const IPtr<IControleDynamiqueSaisie> controle = Controle();
    return controle && controle->EstEnSaisie();
}

void DefinirControleDynamiqueSaisie(IControleDynamiqueSaisie* AControle) { Controle() = AControle; }

IControleDynamiqueSaisie* ControleDynamiqueSaisie() { return Controle().get(); }

} // namespace vsm
