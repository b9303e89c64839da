#pragma once
// The stored forms of the internship supervisors of an internship
// (model/stored/decl/RelationsStagesEtViolations.toml): grades files before
// 12 kept the appreciation in the old table of texts.

#include "model/stored/decl/RelationsStagesEtViolations.h"

namespace vsm {

class TNetRelationStageMaitreDeStageKORAvant12_0_0 : public TNetRelationStageMaitreDeStageKORAvant12_0_0_Base {
public:
    using TNetRelationStageMaitreDeStageKORAvant12_0_0_Base::TNetRelationStageMaitreDeStageKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetRelationStageMaitreDeStageKORAvant12_0_0& ASource,
                          TypeRelationStageMaitreDeStage& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

} // namespace vsm
