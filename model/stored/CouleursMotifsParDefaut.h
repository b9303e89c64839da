#pragma once
// The colours the example reasons of student absences and lateness take in
// turn, in the order of their origins (0x00BBGGRR).

#include "platform/rtl/Couleurs.h"

#include <cstddef>
#include <iterator>

namespace vsm {

inline constexpr TColor CouleursMotifsParDefaut[] = {0xFFFF00, 0xFF00FF, 0xFF0000, 0x00FFFF, 0x00FF00, 0x0000FF,
                                                     0x808000, 0x800080, 0x800000, 0x008000, 0x008080, 0x000080};

// The colour of the example reason at that place (0 for the first), the list
// starting again after its twelfth colour.
inline constexpr TColor CouleurMotifParDefaut(std::size_t ARang) {
    return CouleursMotifsParDefaut[ARang % std::size(CouleursMotifsParDefaut)];
}

} // namespace vsm
