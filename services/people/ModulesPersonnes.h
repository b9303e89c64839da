#pragma once
// Module entry of the people services, for the program's module table (after
// the command library's modules).

#include "core/modules/Module.h"

namespace vsm {

// Declares the refusals the school-data services raise, so that they can be
// read back on the far side of a service boundary.
extern const TModule ModuleExceptionsServices;

} // namespace vsm
