#pragma once
// Module entries of the value library, for the program's module table (after
// the meta-information modules): they declare the box and array classes so
// that a stream can name them before any was written.

#include "core/modules/Module.h"

namespace vsm {

extern const TModule ModuleParametres;
extern const TModule ModuleArrays;

} // namespace vsm
