#include "services/structure/ModulesStructure.h"

#include "services/structure/ServiceAmb_GestionParties.h"
#include "services/structure/ServiceAmb_GestionRessourcesDeleve.h"
#include "services/structure/UtilitaireAmb_NommagePartie.h"

namespace vsm {

namespace {

constexpr const char* NomModule = "ExceptionsStructure";
TCompteurModule gCompteur;

void Initialiser() {
    if (!gCompteur.Initialiser())
        return;
    AnnoncerInitialisation(NomModule);
    DeclarerExceptionsGestionRessourcesDeleve();
    DeclarerExceptionNommagePartie();
    DeclarerExceptionsGestionParties();
}

void Finaliser() {
    if (gCompteur.Finaliser())
        AnnoncerFinalisation(NomModule);
}

} // namespace

const TModule ModuleExceptionsStructure = {NomModule, &Initialiser, &Finaliser};

} // namespace vsm
