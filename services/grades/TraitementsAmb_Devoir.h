#pragma once
// Facades of the assessment service on the current base: true when the
// operation went through, false when anything was raised (traced, never
// shown). The variants without an assessment number work on the current
// assessment of the assessment table. Array facades succeed at once on an
// empty array and otherwise go on past failing elements.
// Main thread only.

#include "services/facades/TraitementsAmb.h"

#include <QString>

namespace vsm::TraitementsAmb_Devoir {

using traitements::TNumeros;

// Creates the assessment with its links, marks it as taken into the current
// list (written straight through the table, so that the list shows it) and
// makes it the current assessment.
bool Creer(uint32_t ANumeroService, double ADateDevoir, uint16_t ACoefficient, bool AVerrouille, bool AFacultatif,
           bool ABonus, const QString& ACommentaire, uint16_t ABareme, bool ARamenerSur20, double ADatePublication,
           uint32_t ANombreServices, const TNumeros& ATableauServices, const TNumeros& ATableauPeriodesNotation1,
           const TNumeros& ATableauPeriodesNotation2);

bool ModifierService(uint32_t ANumeroDevoir, uint32_t ANumeroService);
bool ModifierService(uint32_t ANumeroService);
bool ModifierDate(uint32_t ANumeroDevoir, double ADate);
bool ModifierDate(double ADate);
bool ModifierDatePublication(uint32_t ANumeroDevoir, double ADatePublication);
bool ModifierDatePublication(double ADatePublication);
bool ModifierCoefficient(uint32_t ANumeroDevoir, uint16_t ACoefficient);
bool ModifierCoefficient(uint16_t ACoefficient);
bool ModifierCommentaire(uint32_t ANumeroDevoir, const QString& ACommentaire);
bool ModifierCommentaire(const QString& ACommentaire);
bool ModifierFaculatif(uint32_t ANumeroDevoir, bool AFacultatif, bool AEstBonus);
bool ModifierFaculatif(bool AFacultatif, bool AEstBonus);
bool ModifierVerrouillage(uint32_t ANumeroDevoir, bool AVerrouiller);
bool ModifierVerrouillage(bool AVerrouiller);

bool Antidate(uint32_t ANumeroDevoir, double ADate);
bool ModifierParametrage(uint32_t ANumeroDevoir, double ADateDevoir, uint16_t ACoefficient, bool AVerrouille,
                         bool AFacultatif, bool ABonus, const QString& ACommentaire, uint16_t ABareme,
                         bool ARamenerSur20, double ADatePublication, const TNumeros& ATableauServices,
                         const TNumeros& ATableauPeriodesNotation1, const TNumeros& ATableauPeriodesNotation2);
bool Supprimer(uint32_t ANumeroDevoir);

bool ModifierModificationClientTableau(const TNumeros& ATableauDevoirs, bool AModificationClient);
bool ModifierVerrouillageTableau(const TNumeros& ATableauDevoirs, bool AVerrouiller);
bool ModifierPeriodeTableau(const TNumeros& ATableauDevoirs, bool AEstPeriodeNotationPrincipale,
                            uint32_t ANumeroPeriodeNotation);
bool ModifierFacultatifTableau(const TNumeros& ATableauDevoirs, bool AFacultatif, bool AEstBonus);
bool SupprimerTableau(const TNumeros& ATableauDevoirs);

} // namespace vsm::TraitementsAmb_Devoir
