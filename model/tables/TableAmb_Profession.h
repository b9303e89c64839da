#pragma once
// The professions a guardian is filed under, each with its code in the
// national student-administration system.

#include "model/tables/RechercheParLibelle.h"
#include "model/tables/decl/Responsables.h"

namespace vsm {

class TXiProfession : public TXiProfession_Base {
public:
    using TXiProfession_Base::TXiProfession_Base;

    // By full label, case ignored; 0 when none.
    uint32_t GetNumeroParLibelleLong(const QString& ALibelle) {
        return NumeroParTexte(FIndexLibelleLong, &TypeProfession::LibelleLong, ALibelle);
    }
};

} // namespace vsm
