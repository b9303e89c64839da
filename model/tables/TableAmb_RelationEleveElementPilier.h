#pragma once
// The validation of one element of a pillar for a student, under the
// student's record for that pillar.

#include "model/tables/decl/CompetencesEleves.h"

namespace vsm {

class TXiRelationEleveElementPilier : public TXiRelationEleveElementPilier_Base {
public:
    using TXiRelationEleveElementPilier_Base::TXiRelationEleveElementPilier_Base;

    // 0 when none.
    uint32_t ChercherParEleveElementRelationPilier(uint32_t AEleve, uint32_t AElement,
                                                   uint32_t ARelationElevePilier) const;
    // By element, student.
    TCardinalDynArray ListerParRelationElevePilier(uint32_t ARelation) const;
    TCardinalDynArray ListerParElement(uint32_t AElement) const;
    TCardinalDynArray ListerParNiveauDAcquisition(uint32_t ANiveau) const;
};

} // namespace vsm
