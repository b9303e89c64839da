#include "core/values/ModulesValeurs.h"

#include "core/values/ArrayOf.h"
#include "core/values/Parametre.h"

namespace vsm {

namespace {

TCompteurModule gParametres, gArrays;

constexpr char NomParametres[] = "Parametre";
constexpr char NomArrays[] = "ArrayOf";

void InitialiserParametres() {
    if (gParametres.Initialiser()) {
        AnnoncerInitialisation(NomParametres);
        TCustomParametre::DeclarerClassesParametres();
    }
}

void FinaliserParametres() {
    if (gParametres.Finaliser())
        AnnoncerFinalisation(NomParametres);
}

void InitialiserArrays() {
    if (gArrays.Initialiser()) {
        AnnoncerInitialisation(NomArrays);
        TCustomArray::DeclarerClassesArrays();
    }
}

void FinaliserArrays() {
    if (gArrays.Finaliser())
        AnnoncerFinalisation(NomArrays);
}

} // namespace

const TModule ModuleParametres = {NomParametres, &InitialiserParametres, &FinaliserParametres};
const TModule ModuleArrays = {NomArrays, &InitialiserArrays, &FinaliserArrays};

} // namespace vsm
