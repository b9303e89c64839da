#pragma once
// Colours as the platform gives them: 0x00BBGGRR, red in the low byte; a
// negative value (high byte 0xFF) is a system colour whose low byte is the
// platform's index of it, resolved to its current value through the platform.

#include <cstdint>
#include <functional>

namespace vsm {

using TColor = int32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clWindow = TColor(0xFF000005u);
inline constexpr TColor clWindowText = TColor(0xFF000008u);
inline constexpr TColor clBtnFace = TColor(0xFF00000Fu);
inline constexpr TColor clBtnShadow = TColor(0xFF000010u);
inline constexpr TColor clBtnHighlight = TColor(0xFF000014u);

// Resolves a system colour to 0x00BBGGRR. The user-interface layer sets the
// one that follows the desktop's palette; the default answers the platform's
// classic values for the colours above (window white, window text black,
// button face 0xF0F0F0, button shadow 0xA0A0A0, button highlight white) and
// mid-grey 0x808080 for any other.
using TResolutionCouleurSysteme = std::function<uint32_t(TColor ACouleur)>;
// Installs AResolution (an empty one puts the default back); gives the former.
TResolutionCouleurSysteme PoserResolutionCouleurSysteme(TResolutionCouleurSysteme AResolution);
// 0x00BBGGRR of a colour, system colours resolved.
uint32_t ColorToRGB(TColor ACouleur);

} // namespace vsm
