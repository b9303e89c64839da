#pragma once
// Competence evaluations kept from earlier years, reduced to what the
// students' records need: the author, the subject, the school level and the
// modern-language subject, the date.

#include "model/tables/decl/Evaluations.h"

namespace vsm {

class TXiEvaluationHistorique : public TXiEvaluationHistorique_Base {
public:
    using TXiEvaluationHistorique_Base::TXiEvaluationHistorique_Base;

    // Staff, present or former.
    bool EstEvaluationDePersonnel(uint32_t AEvaluation) const;
    // False for an absent evaluation.
    bool EstIndividu(uint32_t AEvaluation, TypeGenreIndividu AGenre, uint32_t ANumero) const;

    // By caption.
    TCardinalDynArray ListerParIndividu(uint32_t ANumeroIndividu, TypeGenreIndividu AGenreIndividu) const;
    TCardinalDynArray ListerParMatiere(uint32_t AMatiere) const;
    TCardinalDynArray ListerParMatiereLVE(uint32_t AMatiere) const;
    TCardinalDynArray ListerParNiveau(uint32_t ANiveau) const;
    // ADebut <= DateValidation <= AFin, by number.
    TCardinalDynArray ListerValideesEntre(TDateTime ADebut, TDateTime AFin) const;

    // True when at least one evaluation was written.
    bool ModifierEstExtrait(uint32_t AEvaluation, bool AValeur);
    bool DefinirEstExtraitPourToutes(bool AValeur);
};

} // namespace vsm
