#pragma once
// The observation kinds linked to adults of the school: inspectors, staff
// members, teachers and their historical records.

#include "model/tables/decl/Remplacements.h"

namespace vsm {

class TXiRelationObservationIndividu : public TXiRelationObservationIndividu_Base {
public:
    using TXiRelationObservationIndividu_Base::TXiRelationObservationIndividu_Base;

    TCardinalDynArray GetNumerosDeLObservation(uint32_t ANumeroObservation);
    TCardinalDynArray GetNumerosDeLIndividu(uint32_t ANumeroIndividu, TypeGenreIndividu AGenreIndividu);
    // The observation kinds linked to the individual, by number.
    TCardinalDynArray GetObservationsDeLIndividu(uint32_t ANumeroIndividu, TypeGenreIndividu AGenreIndividu);
};

} // namespace vsm
