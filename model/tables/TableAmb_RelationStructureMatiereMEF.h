#pragma once
// The curriculum rows that each forecast structure gathers, one link per
// structure and row.

#include "model/tables/decl/StructuresPrevisionnelles.h"

namespace vsm {

class TXiRelationStructureMatiereMEF : public TXiRelationStructureMatiereMEF_Base {
public:
    using TXiRelationStructureMatiereMEF_Base::TXiRelationStructureMatiereMEF_Base;

    // The links of a structure, by row; of a row, by structure.
    TCardinalDynArray GetNumerosParStructure(uint32_t ANumeroStructure) const;
    TCardinalDynArray GetNumerosParRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF) const;
    TCardinalDynArray GetRelationsMatiereMEFDeStructure(uint32_t ANumeroStructure) const;
    // 0 when none.
    uint32_t GetNumeroParStructureEtRelationMatiereMEF(uint32_t ANumeroStructure,
                                                       uint32_t ANumeroRelationMatiereMEF) const;
    // One entry per link of the structure, repeats kept: the MEF, the
    // discipline of its row (0 for a row that no longer exists).
    TCardinalDynArray GetMEFsDeStructure(uint32_t ANumeroStructure) const;
    TCardinalDynArray GetDisciplinesDeStructure(uint32_t ANumeroStructure) const;
    // Exactly one link, whatever the MEFs of the rows.
    bool AUneSeuleRelationMatiereMEF(uint32_t ANumeroStructure) const;
    // The first link of the row, by structure, whose structure exists and is
    // of that kind of hours, when the row has establishment hours of that
    // kind. False and two zeros when none.
    bool ChercherStructureDeGenre(uint32_t ANumeroRelationMatiereMEF, TypeGenreDureePrev AGenreDuree,
                                  uint32_t& ANumeroStructure, uint32_t& ANumeroRelation) const;
};

} // namespace vsm
