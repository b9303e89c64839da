#pragma once
// The classes of each result simulation: one link per class and simulation.

#include "model/tables/decl/MatieresMEF.h"

namespace vsm {

class TXiRelationClasseSimulation : public TXiRelationClasseSimulation_Base {
public:
    using TXiRelationClasseSimulation_Base::TXiRelationClasseSimulation_Base;

    // The link of a class and a simulation; 0 when none.
    uint32_t GetNumeroParClasseEtSimulation(uint32_t ANumeroClasse, uint32_t ANumeroSimulation);
    // The links of a class (by simulation), of a simulation (by class).
    TCardinalDynArray GetNumerosParClasse(uint32_t ANumeroClasse);
    TCardinalDynArray GetNumerosParSimulation(uint32_t ANumeroSimulation);
    // The simulations of a class, the classes of a simulation, each in number order.
    TCardinalDynArray GetSimulationsDeClasse(uint32_t ANumeroClasse);
    TCardinalDynArray GetClassesDeSimulation(uint32_t ANumeroSimulation);
};

} // namespace vsm
