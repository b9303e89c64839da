#pragma once
// The levels a teacher wishes to teach, in order of preference (smaller
// first), with the largest number of classes taken and a duration. The
// default teacher has none.

#include "model/tables/decl/RelationsProfesseursEtPoles.h"

namespace vsm {

// The order of preference of the relations created on their own (not by
// hand), against which an existing relation's order is compared.
inline constexpr int32_t OrdreParDefaut = 2;

class TXiRelationProfNiveau : public TXiRelationProfNiveau_Base {
public:
    using TXiRelationProfNiveau_Base::TXiRelationProfNiveau_Base;

    void DeclarerValeursInterdites() override;
};

} // namespace vsm
