#pragma once
// Pairs of teachers declared incompatible. The pair is not ordered: (A, B)
// and (B, A) are two rows. The default teacher may appear on neither side.

#include "model/tables/decl/Remplacements.h"

namespace vsm {

class TXiRelationProfsIncompatibles : public TXiRelationProfsIncompatibles_Base {
public:
    using TXiRelationProfsIncompatibles_Base::TXiRelationProfsIncompatibles_Base;

    void DeclarerValeursInterdites() override;

    // The rows whose first, respectively second, teacher is the argument.
    TCardinalDynArray GetNumerosParProf1(uint32_t ANumeroProfesseur);
    TCardinalDynArray GetNumerosParProf2(uint32_t ANumeroProfesseur);
    // Those of GetNumerosParProf1 followed by those of GetNumerosParProf2 (a
    // row pairing the teacher with itself comes twice).
    TCardinalDynArray GetNumerosDuProfesseur(uint32_t ANumeroProfesseur);
};

} // namespace vsm
