#include "services/people/ModulesPersonnes.h"

#include "services/people/ExceptionsServices.h"

namespace vsm {

namespace {

constexpr const char* NomModule = "ExceptionsServices";
TCompteurModule gCompteur;

void Initialiser() {
    if (!gCompteur.Initialiser())
        return;
    AnnoncerInitialisation(NomModule);
    DeclarerExceptionsServices();
}

void Finaliser() {
    if (gCompteur.Finaliser())
        AnnoncerFinalisation(NomModule);
}

} // namespace

const TModule ModuleExceptionsServices = {NomModule, &Initialiser, &Finaliser};

} // namespace vsm
