#pragma once
// The previous school years a base knows, each with a unique label and its
// first and last date.

#include "model/tables/decl/InformationsBase.h"

namespace vsm {

class TXiAnneePrecedente : public TXiAnneePrecedente_Base {
public:
    using TXiAnneePrecedente_Base::TXiAnneePrecedente_Base;

    // Every year, in label order.
    void ListerParLibelle(TCardinalDynArray& ANumeros) const { ANumeros = FIndexLibelle->Numeros(); }
};

} // namespace vsm
