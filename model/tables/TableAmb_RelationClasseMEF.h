#pragma once
// The formations of each class: one link per class and formation. The
// built-in empty class has no formation.

#include "model/tables/decl/MatieresMEF.h"

namespace vsm {

class TXiRelationClasseMEF : public TXiRelationClasseMEF_Base {
public:
    using TXiRelationClasseMEF_Base::TXiRelationClasseMEF_Base;

    void DeclarerValeursInterdites() override;

    // The link of a class and a formation; 0 when none.
    uint32_t GetNumeroParClasseEtMEF(uint32_t ANumeroClasse, uint32_t ANumeroMEF);
    // The links of a class (by formation), of a formation (by class).
    TCardinalDynArray GetNumerosParClasse(uint32_t ANumeroClasse);
    TCardinalDynArray GetNumerosParMEF(uint32_t ANumeroMEF);
    // The classes of a formation, in class-number order.
    TCardinalDynArray GetClassesDeMEF(uint32_t ANumeroMEF);
};

} // namespace vsm
