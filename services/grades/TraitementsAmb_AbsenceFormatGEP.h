#pragma once
// Facades of the service of absences and lateness in the exchange format, on
// the current base: true when the operation went through, false when
// anything was raised (traced, never shown). The variants without a number
// work on the current article of the table.
// Main thread only.

#include "model/tables/decl/ElevesMinistere.h"

#include <cstdint>

namespace vsm::TraitementsAmb_AbsenceFormatGEP {

// Each creates the row and makes it the current article.
bool CreerAbsence(uint32_t ANumeroEleve, uint32_t ANumeroMotif, double ADateHeureDebut, double ADateHeureFin,
                  float ADjAjustees);
bool CreerRetard(uint32_t ANumeroEleve, uint32_t ANumeroMotif, double ADateHeureDebut, double ADateHeureFin,
                 uint32_t ANbRetards);

bool Modifier(uint32_t ANumeroAbsenceFormatGEP, TypeAbsenceFormatGEP& AAbsenceFormatGEP);
bool Modifier(TypeAbsenceFormatGEP& AAbsenceFormatGEP);
// The motive of an absence (T_Absence) or of a lateness (T_Retard); any
// other kind changes nothing and succeeds.
bool ModifierMotif(uint32_t ANumeroAbsenceFormatGEP, TypeGenreAbsence AGenre, uint32_t ANumeroMotif);
bool ModifierMotif(TypeGenreAbsence AGenre, uint32_t ANumeroMotif);
bool ModifierDebut(uint32_t ANumeroAbsenceFormatGEP, double ADateHeureDebut);
bool ModifierDebut(double ADateHeureDebut);
bool ModifierFin(uint32_t ANumeroAbsenceFormatGEP, double ADateHeureFin);
bool ModifierFin(double ADateHeureFin);
bool ModifierDJ(uint32_t ANumeroAbsenceFormatGEP, float ADjAjustees);
bool ModifierDJ(float ADjAjustees);
bool ModifierNbrRetardFormatGEP(uint32_t ANumeroAbsenceFormatGEP, uint32_t ANbRetard);
bool ModifierNbrRetardFormatGEP(uint32_t ANbRetard);
bool Supprimer(uint32_t ANumeroAbsenceFormatGEP);
bool Supprimer();

} // namespace vsm::TraitementsAmb_AbsenceFormatGEP
