#pragma once
// The stored forms of a student's assessments on an element of a pillar
// (model/stored/decl/RelationsElevePilier.toml): grades files before 20 held
// a fixed code instead of an acquisition level.

#include "model/stored/decl/RelationsElevePilier.h"

namespace vsm {

// Grades files before 20: the level of the old code (its low byte), made
// offered for items; the built-in levels made before the first record.
class TNetRelationEleveElementPilierAvantAmberon : public TNetRelationEleveElementPilierAvantAmberon_Base {
public:
    using TNetRelationEleveElementPilierAvantAmberon_Base::TNetRelationEleveElementPilierAvantAmberon_Base;
    void AvantLecture(IPtr<IErreur>& AErreur) override;

protected:
    void CompleterLecture(const TypeNetRelationEleveElementPilierAvantAmberon& ASource,
                          TypeRelationEleveElementPilier& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

} // namespace vsm
