#pragma once

#include "core/modules/Module.h"

#include <span>

namespace vsm {

// The program's modules, a module after the modules it uses.
std::span<const TModule* const> ModulesDuProgramme();

} // namespace vsm
