#pragma once
// A student's evaluation on a booklet item: at most one per student and item.
// An absent evaluation reads as 0.

#include "model/tables/decl/LivretScolaire.h"

namespace vsm {

class TXiEvaluationLivretScolaire : public TXiEvaluationLivretScolaire_Base {
public:
    using TXiEvaluationLivretScolaire_Base::TXiEvaluationLivretScolaire_Base;

    // 0 when none.
    uint32_t GetNumero(uint32_t ANumeroEleve, uint32_t ANumeroItem) const;
    int32_t GetEvaluation(uint32_t ANumeroEleve, uint32_t ANumeroItem) const;
    // By item number.
    TCardinalDynArray ListerParEleve(uint32_t ANumeroEleve) const;
    TCardinalDynArray ListerParItem(uint32_t ANumeroItem) const;
};

} // namespace vsm
