#pragma once

#include "core/modules/Module.h"

namespace vsm {

// Finalises the static classes at program end; it comes first in the table so
// that it finalises after every module that registers classes.
extern const TModule ModuleClasseFinalisable;

} // namespace vsm
