#pragma once
// Facades of the general-coefficient service on the current base: true when
// the operation went through, false when anything was raised (traced, never
// shown). The variants without a number work on the current article of the
// general-coefficient table.
// Main thread only.

#include <cstdint>

namespace vsm {
class TBaseXiAmb;
}

namespace vsm::TraitementsAmb_CoefficientGeneral {

// Creates the coefficient and makes it the current article.
bool Creer(uint32_t ANumeroMatiere, uint32_t ANumeroSimulation, uint32_t ANumeroJeuCoefficient, uint32_t ANumeroClasse,
           uint16_t ACoefficient, uint32_t ANumeroPeriodeNotation);
bool ModifierValeurCoefficient(uint32_t ANumeroCoefficientGeneral, uint16_t ACoefficient);
bool ModifierValeurCoefficient(uint16_t ACoefficient);
bool Supprimer(uint32_t ANumeroCoefficientGeneral);
bool Supprimer();

// --- The coefficient that applies to a teaching service
//
// Coefficients of the official periods are kept once, under the first
// trimester: period 0 and every official period are looked up there. No
// article means 1.00.

// Puts the coefficient cursor on the article that applies to the service
// under the service cursor (through its attachment service when it has one):
// by subject and simulation with a simulation; else by subject, class,
// coefficient set and period. A service without class takes the article
// shared by all its class parts, and has none when they differ; with a
// coefficient set it has none. True when exactly one article applies. The
// service cursor is left where it was.
bool ChercherCoefficientDuService(uint32_t ANumeroSimulation, uint32_t ANumeroJeuCoefficient,
                                  uint32_t ANumeroPeriodeNotation);
// The standard coefficient of the service for the period; 1.00 (256) when the
// service does not exist or none applies. Both cursors are left as they were.
uint16_t CoefficientDuService(uint32_t ANumeroService, uint32_t ANumeroPeriodeNotation);
// Sets the coefficient of the current service's subject in the coefficient
// set for the current grading period: 1.00 removes the article, another
// value changes or creates it. False when a facade call failed, and, for a
// value other than 1.00, for a service without class (set coefficients are
// per class).
bool ModifierCoefficientDuJeu(uint32_t ANumeroJeuCoefficient, uint16_t ACoefficient);
// Copies the class's standard coefficients of the current grading period
// into the set, under APeriode. False when one creation failed (the others
// are still made).
bool CopierCoefficientsDansJeu(uint32_t ANumeroClasse, uint32_t ANumeroJeuCoefficient, uint32_t ANumeroPeriode);

// Walks, coefficient cursor on each article, until the callback answers true;
// answer that answer (false when nothing was walked). The cursor is put back.
using TRappelCoefficient = bool (*)(TBaseXiAmb* ABase, void* AData);
// Every article of the class under the class cursor.
bool ParcourirCoefficientsDeLaClasse(TRappelCoefficient ARappel, void* AData);
// Its standard articles (no simulation, no set) of the current grading period.
bool ParcourirCoefficientsStandardsDeLaClasse(TRappelCoefficient ARappel, void* AData);
// Every article of the simulation under the simulation cursor.
bool ParcourirCoefficientsDeLaSimulation(TRappelCoefficient ARappel, void* AData);

} // namespace vsm::TraitementsAmb_CoefficientGeneral
