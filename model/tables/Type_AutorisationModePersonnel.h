#pragma once
// The rights of a staff rights profile: one rubric per connection mode, and
// the conversions of the rubrics of older stored profiles. Every rights record
// is a run of one-byte Booleans with no gap; the sizes are those of the stored
// layouts.

#include "model/tables/decl/AutorisationsPersonnel.h"

#include <cstddef>

namespace vsm {

// The rights of the two connection modes, MCP_Korvane first.
using TypeModeAutorisationPersonnel = TypeRubriqueAutorisation[2];

static_assert(sizeof(TypeAutorisationAbsencePersonnel) == 18);
static_assert(sizeof(TypeAutorisationEleve) == 1);
static_assert(sizeof(TypeAutorisationPunitionPersonnel) == 3);
static_assert(sizeof(TypeAutorisationVieEtablissement) == 6);
static_assert(sizeof(TypeAutorisationCompetencePersonnel) == 12);
static_assert(sizeof(TypeAutorisationInfosPersonnel) == 4);
static_assert(sizeof(TypeRubriqueAutorisation) == 45);
static_assert(sizeof(TypeModeAutorisationPersonnel) == 90);

static_assert(sizeof(TypeNetAutorisationAbsenceAvant23) == 14);
static_assert(sizeof(TypeNetRubriqueAutorisationAvant23) == 38);
static_assert(offsetof(TypeNetRubriqueAutorisationAvant23, AutAbsence) == 2);
static_assert(offsetof(TypeNetRubriqueAutorisationAvant23, AutPunition) == 16);
static_assert(offsetof(TypeNetRubriqueAutorisationAvant23, AutVieEtablissement) == 17);
static_assert(offsetof(TypeNetRubriqueAutorisationAvant23, AutCompetence) == 23);
static_assert(offsetof(TypeNetRubriqueAutorisationAvant23, AutInfos) == 35);
static_assert(sizeof(TypeNetRubriqueAutorisationAvant22) == 37);
static_assert(offsetof(TypeNetRubriqueAutorisationAvant22, AutPunition) == 15);
static_assert(offsetof(TypeNetRubriqueAutorisationAvant22, AutVieEtablissement) == 16);
static_assert(offsetof(TypeNetRubriqueAutorisationAvant22, AutCompetence) == 22);
static_assert(offsetof(TypeNetRubriqueAutorisationAvant22, AutInfos) == 34);
static_assert(sizeof(TypeNETRubriqueAutorisationAvant21) == 24);
static_assert(offsetof(TypeNETRubriqueAutorisationAvant21, AutVieEtablissement) == 9);
static_assert(offsetof(TypeNETRubriqueAutorisationAvant21, AutCompetence) == 12);
static_assert(sizeof(TypeNetRubriqueAutorisationAvantAmberon) == 12);
static_assert(offsetof(TypeNetRubriqueAutorisationAvantAmberon, AutVieEtablissement) == 9);

// The mode whose rights apply to the connected staff member: always the
// client of the product family in this edition.
inline TypeModeConnectionPersonnel ModeConnectionPersonnelCourant() { return MCP_Korvane; }

// The current rubric of an older stored one. Rights the older layout did not
// have are False, except the home page from the 22 layout on and the student
// photo board, which older profiles could always see.
TypeRubriqueAutorisation Convert(const TypeNetRubriqueAutorisationAvant23& AAncienne);
TypeRubriqueAutorisation Convert(const TypeNetRubriqueAutorisationAvant22& AAncienne);
TypeRubriqueAutorisation Convert(const TypeNETRubriqueAutorisationAvant21& AAncienne);
TypeRubriqueAutorisation Convert(const TypeNetRubriqueAutorisationAvantAmberon& AAncienne);

} // namespace vsm
