#pragma once
// A teacher's named simulations of general coefficients. A label is unique per
// teacher, case ignored; a simulation may belong to no teacher.

#include "model/tables/decl/Disponibilites.h"

namespace vsm {

class TXiSimulation : public TXiSimulation_Base {
public:
    using TXiSimulation_Base::TXiSimulation_Base;

    // The teacher's simulations, by label.
    void GetNumerosDuProfesseur(uint32_t ANumeroProfesseur, TCardinalDynArray& ANumeros) const;
};

} // namespace vsm
