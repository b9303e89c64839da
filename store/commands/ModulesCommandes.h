#pragma once
// Module entries of the command library, for the program's module table
// (after the meta-information modules).

#include "core/modules/Module.h"

namespace vsm {

// Registers the maker of the bases' command reader-writers in the extension
// registry, and declares the command classes "MA", "MP" and "NO" with their tags so
// that a base file can be read before any command was written.
extern const TModule ModuleCommandesModifications;

// What the module's initialisation does (for tests and tools that run no module table).
void DeclarerCommandesModifications();

} // namespace vsm
