#pragma once
// Facades of the general-coefficient service on the current base: true when
// the operation went through, false when anything was raised (traced, never
// shown). The variants without a number work on the current article of the
// general-coefficient table.
// Main thread only.

#include <cstdint>

namespace vsm::TraitementsAmb_CoefficientGeneral {

// Creates the coefficient and makes it the current article.
bool Creer(uint32_t ANumeroMatiere, uint32_t ANumeroSimulation, uint32_t ANumeroJeuCoefficient,
           uint32_t ANumeroClasse, uint16_t ACoefficient, uint32_t ANumeroPeriodeNotation);
bool ModifierValeurCoefficient(uint32_t ANumeroCoefficientGeneral, uint16_t ACoefficient);
bool ModifierValeurCoefficient(uint16_t ACoefficient);
bool Supprimer(uint32_t ANumeroCoefficientGeneral);
bool Supprimer();

} // namespace vsm::TraitementsAmb_CoefficientGeneral
