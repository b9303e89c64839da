#pragma once
// The stored forms of a student's mention and comment for a grading period
// (model/stored/decl/PeriodesEtServicesNotes.toml): grades files before 20
// kept the comment in a 255-character short string.

#include "model/stored/decl/PeriodesEtServicesNotes.h"

namespace vsm {

using TypeNetRelationPeriodeEleveKORAvantAmberon = TypeNetRelationPeriodeNotationEleveKORAvantAmberon;
using TNetRelationPeriodeEleveKORAvantAmberon = TNetRelationPeriodeNotationEleveKORAvantAmberon;

} // namespace vsm
