#pragma once
// How class parts of a GAEV partition (a partition whose parts have a
// variable membership), and the groups built on them, count when the
// students of a resource are sought.

#include <cstdint>

namespace vsm {

enum TypeOptionElevesGAEV : uint8_t {
    // GAEV plays no part.
    GAEV_SansImportance = 0,
    // GAEV class parts and GAEV groups are left out.
    GAEV_Enlever = 1,
    // A GAEV class part stands for its whole class, a GAEV group for the
    // whole classes of its components.
    GAEV_Forcer = 2,
    // Only GAEV class parts and GAEV groups count.
    GAEV_ExistantSeulement = 3
};

} // namespace vsm
