#pragma once
// The subjects of each forecast alignment, a subject at most once per
// alignment. The subject table's placeholder subject is no real subject and
// is refused here.

#include "model/tables/decl/Previsionnel.h"

namespace vsm {

class TXiAlignementMatierePrevisionnel : public TXiAlignementMatierePrevisionnel_Base {
public:
    using TXiAlignementMatierePrevisionnel_Base::TXiAlignementMatierePrevisionnel_Base;

    void DeclarerValeursInterdites() override;

    // The subjects of an alignment, by subject.
    TCardinalDynArray ListerParAlignementPrev(uint32_t ANumeroAlignementPrev);
    // The alignment subjects of a subject, by alignment.
    TCardinalDynArray ListerParMatiere(uint32_t ANumeroMatiere);
    // The article of that pair; 0 when none.
    uint32_t GetNumeroParMatiereEtAlignement(uint32_t ANumeroMatiere, uint32_t ANumeroAlignementPrev);
};

} // namespace vsm
