#pragma once
// The AHE items of each teacher, once each, with their duration. The
// built-in default teacher holds none.

#include "model/tables/decl/ImportsEtAHE.h"

namespace vsm {

class TXiRelationProfAHE : public TXiRelationProfAHE_Base {
public:
    using TXiRelationProfAHE_Base::TXiRelationProfAHE_Base;

    void DeclarerValeursInterdites() override;

    // The relations of an AHE item, in article order.
    void ListerParAHE(uint32_t AAHE, TCardinalDynArray& ANumeros) const;
    // A teacher's relations, by AHE item number.
    void ListerParProfesseur(uint32_t AProfesseur, TCardinalDynArray& ANumeros) const;
};

} // namespace vsm
