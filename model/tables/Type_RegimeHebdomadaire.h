#pragma once
// The meals a student takes on each day of the week, Monday first.

#include "model/tables/decl/ReferencesEleve.h"

#include <cstdint>

namespace vsm {

// A set of TypeGenreRepasEleve, one bit per meal.
using TypeRepasEleve = uint8_t;
// Indexed by the day of the week counted from Monday = 0.
using TypeRegimeHebdomadaire = TypeRepasEleve[7];

constexpr bool ContientRepas(TypeRepasEleve ARepas, TypeGenreRepasEleve AGenre) {
    return (ARepas >> uint8_t(AGenre)) & 1u;
}

} // namespace vsm
