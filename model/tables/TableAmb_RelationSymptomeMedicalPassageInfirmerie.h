#pragma once
// The symptoms seen during each infirmary visit, one row per pair.

#include "model/tables/decl/Infirmerie.h"

namespace vsm {

class TXiRelationSymptomeMedicalPassageInfirmerie : public TXiRelationSymptomeMedicalPassageInfirmerie_Base {
public:
    using TXiRelationSymptomeMedicalPassageInfirmerie_Base::TXiRelationSymptomeMedicalPassageInfirmerie_Base;

    // The row of that pair; 0 when none.
    uint32_t GetNumeroRelation(uint32_t ANumeroPassageInfirmerie, uint32_t ANumeroSymptomeMedical);
    // The rows of a visit, by symptom number.
    TCardinalDynArray GetNumerosDuPassage(uint32_t ANumeroPassageInfirmerie);
    // The rows naming the symptom.
    TCardinalDynArray GetNumerosDuSymptome(uint32_t ANumeroSymptomeMedical);
    // The symptoms seen during a visit, by number.
    TCardinalDynArray GetSymptomesDuPassage(uint32_t ANumeroPassageInfirmerie);
};

} // namespace vsm
