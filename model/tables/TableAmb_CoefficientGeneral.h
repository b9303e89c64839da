#pragma once
// The coefficient of a subject in general averages, within a simulation or for
// a coefficient set, a class and a grading period: one per subject and
// context. The subject and the period are required; a new coefficient is worth
// 1.00 (the grade code 256).

#include "model/tables/decl/Disponibilites.h"

namespace vsm {

class TXiCoefficientGeneral : public TXiCoefficientGeneral_Base {
public:
    using TXiCoefficientGeneral_Base::TXiCoefficientGeneral_Base;

    static constexpr uint16_t CoefficientParDefaut = 256;

    void InitialiserArticleVide(TypeCoefficientGeneral& AArticle) override;

    // By class, coefficient set, simulation, period.
    void GetNumerosDeMatiere(uint32_t ANumeroMatiere, TCardinalDynArray& ANumeros) const;
    // By subject, coefficient set, simulation.
    void GetNumerosDeClasse(uint32_t ANumeroClasse, TCardinalDynArray& ANumeros) const;
    // By subject.
    void GetNumerosDuJeuCoefficient(uint32_t ANumeroJeuCoefficient, TCardinalDynArray& ANumeros) const;
    // By class.
    void GetNumerosDePeriodeNotation(uint32_t ANumeroPeriodeNotation, TCardinalDynArray& ANumeros) const;
    // By subject.
    void GetNumerosDeSimulation(uint32_t ANumeroSimulation, TCardinalDynArray& ANumeros) const;
};

} // namespace vsm
