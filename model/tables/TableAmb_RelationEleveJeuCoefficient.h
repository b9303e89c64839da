#pragma once
// The coefficient set each student is given for a grading period key (the
// official periods share the number of "Trimestre 1"). A student without a
// relation for a period takes the default set, number 0.

#include "model/tables/decl/JeuxCoefficients.h"

namespace vsm {

class TXiRelationEleveJeuCoefficient : public TXiRelationEleveJeuCoefficient_Base {
public:
    using TXiRelationEleveJeuCoefficient_Base::TXiRelationEleveJeuCoefficient_Base;

    // The relation of that exact key (no normalisation); 0 when none.
    uint32_t GetNumeroRelation(uint32_t ANumeroEleve, uint32_t ANumeroPeriodeNotation) const;
    // The student's set for a period, normalised unless 0; 0 (the default set)
    // when the student has none, and always for period 0.
    uint32_t GetNumeroJeuCoefficient(uint32_t ANumeroEleve, uint32_t ANumeroPeriodeNotation) const;
    // By period key.
    TCardinalDynArray GetNumerosRelationsDeEleve(uint32_t ANumeroEleve) const;
    // By student.
    TCardinalDynArray GetNumerosRelationsDeJeu(uint32_t ANumeroJeu) const;
    TCardinalDynArray GetNumerosRelationsDePeriode(uint32_t ANumeroPeriodeNotation) const;
    // Some student is given the set (never the default set, 0).
    bool JeuEstUtilise(uint32_t ANumeroJeu) const;
};

} // namespace vsm
