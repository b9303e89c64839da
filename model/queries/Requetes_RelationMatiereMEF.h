#pragma once
// The forecast planning structure that matches a subject taught in a
// programme of study.

#include "model/tables/decl/Previsionnel.h"
#include "store/xi/BaseXi.h"

namespace vsm {

class TXiMEF;
class TXiRelationMatiereMEF;
class TXiRelationRelationsMatiereMEF;
class TXiStructurePRV;

class TRequetesRelationMatiereMEF : public TRequetesXi {
public:
    TRequetesRelationMatiereMEF(TBaseXi* ABase, TXiRelationMatiereMEF* AXiRelationMatiereMEF,
                                TXiRelationRelationsMatiereMEF* AXiRelationRelationsMatiereMEF, TXiMEF* AXiMEF,
                                TXiStructurePRV* AXiStructurePRV);

    // The structure of the programme's level, the subject (the mother row's
    // when there is one) and sub-subject, weighting, discipline, election mode
    // and the row's hours of that kind. False, AStructure untouched, when the
    // row or its programme does not exist; otherwise AStructure is the match
    // (0 when none) and the result tells whether there is one.
    bool ChercherStructurePRV(uint32_t ARelation, TypeGenreDureePrev AGenreDuree, uint32_t& AStructure) const;

private:
    TXiRelationMatiereMEF* FXiRelationMatiereMEF;
    [[maybe_unused]] TXiRelationRelationsMatiereMEF* FXiRelationRelationsMatiereMEF;
    TXiMEF* FXiMEF;
    TXiStructurePRV* FXiStructurePRV;
};

} // namespace vsm
