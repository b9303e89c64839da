#pragma once
// The state of a key as the platform reports it (GetKeyState): a signed
// 16-bit word whose high bit says the key is held down and whose low bit says
// a toggle key (caps lock) is on.
//
// Qt tells no key states outside its key events, so the layer follows the
// caps-lock key through the application's key events from the first call on:
// each press toggles it and holds it until its release. Its state before
// that first press is not known and read as off.
// Main thread only.

#include <cstdint>
#include <functional>

namespace vsm::vcl {

inline constexpr int VK_CAPITAL = 0x14;

int16_t GetKeyState(int AVirtKey);

// Tests: the state of the keys given by ASource (empty: the layer's again);
// gives the former source.
using TSourceEtatTouches = std::function<int16_t(int AVirtKey)>;
TSourceEtatTouches PoserSourceEtatTouches(TSourceEtatTouches ASource);

} // namespace vsm::vcl
