#pragma once
// The acts given during each infirmary visit, one row per pair.

#include "model/tables/decl/Infirmerie.h"

namespace vsm {

class TXiRelationActeMedicalPassageInfirmerie : public TXiRelationActeMedicalPassageInfirmerie_Base {
public:
    using TXiRelationActeMedicalPassageInfirmerie_Base::TXiRelationActeMedicalPassageInfirmerie_Base;

    // The row of that pair; 0 when none.
    uint32_t GetNumeroRelation(uint32_t ANumeroPassageInfirmerie, uint32_t ANumeroActeMedical);
    // The rows of a visit, by act number.
    TCardinalDynArray GetNumerosDuPassage(uint32_t ANumeroPassageInfirmerie);
    // The rows naming the act.
    TCardinalDynArray GetNumerosDeLActe(uint32_t ANumeroActeMedical);
    // The acts given during a visit, by number.
    TCardinalDynArray GetActesDuPassage(uint32_t ANumeroPassageInfirmerie);
};

} // namespace vsm
