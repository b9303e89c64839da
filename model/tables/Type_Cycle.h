#pragma once
// The texts of the cycle of an orientation path.

#include "model/tables/decl/Orientations.h"

#include <QtCore/QString>

namespace vsm {

// "Aucun", "Court (C.C.)", "Long (C.L.)"; empty for a value past the last.
QString LibelleCycle(TypeCycle ACycle);
// Empty, "(C.C.)", "(C.L.)"; empty for a value past the last.
QString LibelleCourtCycle(TypeCycle ACycle);

} // namespace vsm
