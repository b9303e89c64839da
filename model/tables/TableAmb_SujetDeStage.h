#pragma once
// The subjects an internship may deal with; a label is unique.

#include "model/tables/decl/Entreprises.h"

namespace vsm {

class TXiSujetDeStage : public TXiSujetDeStage_Base {
public:
    using TXiSujetDeStage_Base::TXiSujetDeStage_Base;

    // By label; approached: accents, case and outer blanks ignored, only the
    // entry the label's ASCII form leads to being compared. 0 when none.
    uint32_t ChercherParLibelle(const QString& ALibelle, bool AApproche);
    void ListerParLibelle(TCardinalDynArray& ANumeros) { ANumeros = FIndexLibelle->Numeros(); }
};

} // namespace vsm
