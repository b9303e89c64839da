#pragma once
// The general coefficient of a grading service: per subject and class, for a
// grading period, a coefficient set or a simulation. Every official period
// uses the coefficients recorded for the first trimester.

#include "store/xi/BaseXi.h"

#include <cstdint>

namespace vsm {

class TXiCoefficientGeneral;
class TXiPeriodeNotation;
class TXiService;

class TRequetesCoefficient : public TRequetesXi {
public:
    static constexpr uint16_t cCoefficientUn = 0x0100;
    static constexpr uint16_t cCoefficientIndetermine = 0xFFFF;

    TRequetesCoefficient(TBaseXi* ABase, TXiService* AXiService, TXiPeriodeNotation* AXiPeriodeNotation,
                         TXiCoefficientGeneral* AXiCoefficientGeneral);

    // The general-coefficient article that applies, 0 when none. AUnique is
    // False when a service without class has attached services with different
    // coefficients. A service number that designates no service raises
    // EExceptionArticleInexistant.
    uint32_t GetCoefficientGeneralDuService(uint32_t AService, uint32_t ASimulation, uint32_t AJeuCoefficient,
                                            uint32_t APeriode, bool& AUnique) const;
    // The first trimester, or a period that is not official.
    bool EstPeriodeDeCoefficient(uint32_t APeriode) const;
    // That article's coefficient; without one, 1.00, or 0xFFFF when the
    // attached services disagree.
    uint16_t GetCoefficientDuService(uint32_t AService, uint32_t ASimulation, uint32_t AJeuCoefficient,
                                     uint32_t APeriode) const;

private:
    uint32_t CoefficientDeContexte(uint32_t AMatiere, uint32_t AClasse, uint32_t AJeu, uint32_t APeriode) const;

    TXiService* FXiService;
    TXiPeriodeNotation* FXiPeriodeNotation;
    TXiCoefficientGeneral* FXiCoefficientGeneral;
};

} // namespace vsm
