#pragma once
// The MEFs of each forecast class with the head count of each, one link per
// class and MEF.

#include "model/tables/decl/ArbresPrevisionnels.h"

namespace vsm {

class TXiRelationClassePrevMEF : public TXiRelationClassePrevMEF_Base {
public:
    using TXiRelationClassePrevMEF_Base::TXiRelationClassePrevMEF_Base;

    // The links of a class, by MEF; of a MEF, by class.
    TCardinalDynArray GetNumerosParClassePrev(uint32_t ANumeroClassePrev) const;
    TCardinalDynArray GetNumerosParMEF(uint32_t ANumeroMEF) const;
    TCardinalDynArray GetMEFsDeClassePrev(uint32_t ANumeroClassePrev) const;
    TCardinalDynArray GetClassesPrevDeMEF(uint32_t ANumeroMEF) const;
    // 0 when none.
    uint32_t GetNumeroParClassePrevEtMEF(uint32_t ANumeroClassePrev, uint32_t ANumeroMEF) const;
    // 0 when the class has no link with the MEF.
    uint32_t GetEffectif(uint32_t ANumeroClassePrev, uint32_t ANumeroMEF) const;
    // Over every MEF of the class.
    uint32_t GetEffectifTotal(uint32_t ANumeroClassePrev) const;
};

} // namespace vsm
