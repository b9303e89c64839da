#pragma once
// The subjects a substitute teacher can teach, one row per pair. Neither the
// default subject nor the default teacher may appear.

#include "model/tables/decl/Remplacements.h"

namespace vsm {

class TXiRelationRemplacantMatiere : public TXiRelationRemplacantMatiere_Base {
public:
    using TXiRelationRemplacantMatiere_Base::TXiRelationRemplacantMatiere_Base;

    void DeclarerValeursInterdites() override;

    // The row of that pair; 0 when none.
    uint32_t GetNumeroRelation(uint32_t ANumeroRemplacant, uint32_t ANumeroMatiere);
    // The rows of a substitute, by subject.
    TCardinalDynArray GetNumerosDuRemplacant(uint32_t ANumeroRemplacant);
    // The rows of a subject, by substitute.
    TCardinalDynArray GetNumerosDeLaMatiere(uint32_t ANumeroMatiere);
};

} // namespace vsm
