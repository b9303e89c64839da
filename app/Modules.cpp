#include "app/Modules.h"

#include "core/objects/ModulesObjets.h"

namespace vsm {

namespace {
const TModule* const kModules[] = {
    &ModuleClasseFinalisable,
};
} // namespace

std::span<const TModule* const> ModulesDuProgramme() { return kModules; }

} // namespace vsm
