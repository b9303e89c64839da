#pragma once
// Module entry of the teaching-structure services, for the program's module
// table (after the command library's modules).

#include "core/modules/Module.h"

namespace vsm {

// Declares the refusals of membership changes, of class-part naming and of
// class-part links, so that they can be read back on the far side of a
// service boundary.
extern const TModule ModuleExceptionsStructure;

} // namespace vsm
