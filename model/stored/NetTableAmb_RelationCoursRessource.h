#pragma once
// The stored forms of the resources of a course
// (model/stored/decl/RelationsCoursEtAlternances.toml). Timetable files before
// 20 named the teacher who owned the course: that teacher is given the right
// to delete it.

#include "model/stored/decl/RelationsCoursEtAlternances.h"

namespace vsm {

// The right of teacher AProfesseur to delete course ACours; nothing when
// either is 0 or the right is already there.
void CreerDroitSuppressionCours(TBaseXi* ABase, uint32_t AProfesseur, uint32_t ACours);

class TNetRelationCoursRessourceTEVAvant20_0_0 : public TNetRelationCoursRessourceTEVAvant20_0_0_Base {
public:
    using TNetRelationCoursRessourceTEVAvant20_0_0_Base::TNetRelationCoursRessourceTEVAvant20_0_0_Base;

protected:
    void CompleterLecture(const TypeNetRelationCoursRessourceTEVAvant20_0_0& ASource,
                          TypeRelationCoursRessource& ADestination, IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm
