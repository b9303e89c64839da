#pragma once
// The grading periods in which each internship counts.

#include "model/tables/decl/MaitresDeStage.h"

namespace vsm {

class TXiRelationStagePeriodeNotation : public TXiRelationStagePeriodeNotation_Base {
public:
    using TXiRelationStagePeriodeNotation_Base::TXiRelationStagePeriodeNotation_Base;

    // 0 when none.
    uint32_t ChercherRelation(uint32_t ANumeroStage, uint32_t ANumeroPeriodeNotation);
    // The internship's relations, by period.
    TCardinalDynArray GetNumerosRelationsDuStage(uint32_t ANumeroStage);
    // The period's relations, in number order.
    TCardinalDynArray GetNumerosRelationsDePeriode(uint32_t ANumeroPeriodeNotation);
    // The internship's grading periods, by period number.
    TCardinalDynArray GetNumerosPeriodesDuStage(uint32_t ANumeroStage);
};

} // namespace vsm
