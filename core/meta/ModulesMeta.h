#pragma once
// Module entries of the meta-information library, for the program's module
// table (after ModuleClasseFinalisable).

#include "core/modules/Module.h"

namespace vsm {

// Declares the serialisation formats' entries ("FSComplet", ...).
extern const TModule ModuleFSComplet;
extern const TModule ModuleFSTraceInfoInvocation;
extern const TModule ModuleFSJustePourTailleMemoire;
extern const TModule ModuleFSElements;
// Declares every result, exception and stream class of the library, so that
// a stream can be read before any object of these classes was written.
extern const TModule ModuleResultats;

} // namespace vsm
