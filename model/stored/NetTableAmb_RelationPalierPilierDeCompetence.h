#pragma once
// The stored forms of the pillars of each level of the competence reference
// (model/stored/decl/RelationsPalierPilierItemNiveau.toml): the oldest
// layouts did not store a pillar's order in its level; the pillar's own
// order stands for it.

#include "model/stored/decl/RelationsPalierPilierItemNiveau.h"

namespace vsm {

// Timetable files before 20: the order of the pillar.
class TNetRelationPalierPilierDeCompetenceTEVAvant20_0_0
    : public TNetRelationPalierPilierDeCompetenceTEVAvant20_0_0_Base {
public:
    using TNetRelationPalierPilierDeCompetenceTEVAvant20_0_0_Base::
        TNetRelationPalierPilierDeCompetenceTEVAvant20_0_0_Base;

protected:
    void CompleterLecture(const TypeNetRelationPalierPilierDeCompetenceTEVAvant20_0_0& ASource,
                          TypeRelationPalierPilierDeCompetence& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

// Grades files before 20: the order of the pillar.
class TNetRelationPalierPilierDeCompetenceKORAvantAmberon
    : public TNetRelationPalierPilierDeCompetenceKORAvantAmberon_Base {
public:
    using TNetRelationPalierPilierDeCompetenceKORAvantAmberon_Base::
        TNetRelationPalierPilierDeCompetenceKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetRelationPalierPilierDeCompetenceKORAvantAmberon& ASource,
                          TypeRelationPalierPilierDeCompetence& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

} // namespace vsm
