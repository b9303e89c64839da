#include "model/tables/TableAmb_Simulation.h"

namespace vsm {

void TXiSimulation::GetNumerosDuProfesseur(uint32_t ANumeroProfesseur, TCardinalDynArray& ANumeros) const {
    TypeSimulation cle;
    cle.NumeroProfesseur = ANumeroProfesseur;
    ANumeros = FIndexProfesseurLibelle->ChercherNumeros(cle, 1);
}

} // namespace vsm
