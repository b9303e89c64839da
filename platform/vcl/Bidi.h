#pragma once
// Reading direction of controls, as the platform decides it: a control reads
// right to left when its own mode asks for it and the system's locale is a
// right-to-left one (Arabic, Hebrew and the like); on any other locale every
// control reads left to right, whatever its mode.

#include <cstdint>
#include <optional>

namespace vsm::vcl {

enum class TBiDiMode : uint8_t { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };

// Whether the system's locale reads right to left.
bool LocaleSystemeDroiteAGauche();
// Tests: a fixed answer (none: the system's again); gives the former one.
std::optional<bool> PoserLocaleSystemeDroiteAGauche(std::optional<bool> AValeur);

// Whether a control in that mode lays itself out right to left.
inline bool UseRightToLeftAlignment(TBiDiMode AMode) {
    return AMode == TBiDiMode::bdRightToLeft && LocaleSystemeDroiteAGauche();
}

} // namespace vsm::vcl
