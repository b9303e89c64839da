#pragma once
// The explicit links from a mother row of a formation's curriculum to its
// daughter rows (sub-services). A row has at most one mother.

#include "model/tables/decl/MatieresMEF.h"

namespace vsm {

class TXiRelationRelationsMatiereMEF : public TXiRelationRelationsMatiereMEF_Base {
public:
    using TXiRelationRelationsMatiereMEF_Base::TXiRelationRelationsMatiereMEF_Base;

    // The link whose daughter is that row; 0 when none.
    uint32_t GetNumeroParRelationFille(uint32_t ANumeroRelationFille);
    // The links of a mother row, by daughter.
    TCardinalDynArray GetNumerosParRelationMere(uint32_t ANumeroRelationMere);
    uint32_t GetNombreFilles(uint32_t ANumeroRelationMere);
    // True when the row exists, is its own mother and has no daughter link.
    bool EstMereSansFille(uint32_t ANumeroRelationMatiereMEF);
    // The curriculum rows of a formation, without the rows that have a daughter
    // link unless AAvecMeres, nor the switched-off rows unless AAvecDesactivees.
    void GetRelationsMatiereMEFDuMEF(uint32_t ANumeroMEF, bool AAvecMeres, bool AAvecDesactivees,
                                     TypeEnsembleCardinal& AEnsemble);
};

} // namespace vsm
