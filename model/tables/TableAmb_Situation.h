#pragma once
// The family situations of guardians, each with its code in the national
// student-administration system.

#include "model/tables/RechercheParLibelle.h"
#include "model/tables/decl/Responsables.h"

namespace vsm {

class TXiSituation : public TXiSituation_Base {
public:
    using TXiSituation_Base::TXiSituation_Base;

    // By full label, case ignored; 0 when none.
    uint32_t GetNumeroParLibelleLong(const QString& ALibelle) {
        return NumeroParTexte(FIndexLibelleLong, &TypeSituation::LibelleLong, ALibelle);
    }
};

} // namespace vsm
