#pragma once
// The stored forms of a student's assessments on a pillar at a level
// (model/stored/decl/RelationsElevePilier.toml): the fixed codes of grades
// files before 20, and the old pillars without level of grades files before
// 12, each split into its new pillar and level, assessments falling on the
// same one merged.

#include "model/stored/decl/RelationsElevePilier.h"

namespace vsm {

// Grades files before 20: the level of the old code (its low byte).
class TNetRelationElevePilierDeCompetenceAvantAmberon : public TNetRelationElevePilierDeCompetenceAvantAmberon_Base {
public:
    using TNetRelationElevePilierDeCompetenceAvantAmberon_Base::TNetRelationElevePilierDeCompetenceAvantAmberon_Base;
    void AvantLecture(IPtr<IErreur>& AErreur) override;

protected:
    void CompleterLecture(const TypeNetRelationElevePilierDeCompetenceAvantAmberon& ASource,
                          TypeRelationElevePilierDeCompetence& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

// Grades files before 12: the old pillar becomes the pillar and level the
// pillars' converter gives; the remark comes from the old texts; an acquired
// level is dated the end of the continuous year. An assessment whose student,
// pillar, level and service are those of one already read is dropped, its
// acquired level given to that one; either way the old ident is translated
// to the ident of the assessment that stays.
class TNetRelationElevePilierDeCompetenceKORAvant12_0_0
    : public TNetRelationElevePilierDeCompetenceKORAvant12_0_0_Base {
public:
    using TNetRelationElevePilierDeCompetenceKORAvant12_0_0_Base::
        TNetRelationElevePilierDeCompetenceKORAvant12_0_0_Base;
    void AvantLecture(IPtr<IErreur>& AErreur) override;

protected:
    void CompleterLecture(const TypeNetRelationElevePilierDeCompetenceKORAvant12_0_0& ASource,
                          TypeRelationElevePilierDeCompetence& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

// A grades file before 12 read with converters gets the translation of the
// assessments' idents, whether the table is stored or not.
void ApresInstanciationRelationElevePilierDeCompetence(TNetBase* ANetBase, TNetXi* ANet);

} // namespace vsm
