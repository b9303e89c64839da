#pragma once
// The date ranges of the internships; an internship may have several.

#include "model/tables/decl/Stages.h"

namespace vsm {

class TXiDatesStage : public TXiDatesStage_Base {
public:
    using TXiDatesStage_Base::TXiDatesStage_Base;

    // The internship's ranges, the latest last day first.
    TCardinalDynArray GetNumerosDatesDuStage(uint32_t ANumeroStage);
};

} // namespace vsm
