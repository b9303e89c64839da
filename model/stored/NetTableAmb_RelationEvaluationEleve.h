#pragma once
// The stored forms of a student's results in an evaluation of sub-items
// (model/stored/decl/RelationsElevePilier.toml): grades files before 20 held
// a fixed code instead of an acquisition level.

#include "model/stored/decl/RelationsElevePilier.h"

namespace vsm {

// Grades files before 20: the level of the old code (its low byte), made
// offered for evaluations; the built-in levels made before the first record.
class TNetRelationEvaluationEleveAvantAmberon : public TNetRelationEvaluationEleveAvantAmberon_Base {
public:
    using TNetRelationEvaluationEleveAvantAmberon_Base::TNetRelationEvaluationEleveAvantAmberon_Base;
    void AvantLecture(IPtr<IErreur>& AErreur) override;

protected:
    void CompleterLecture(const TypeNetRelationEvaluationEleveAvantAmberon& ASource,
                          TypeRelationEvaluationEleve& ADestination, IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm
