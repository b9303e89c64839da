#include "platform/rtl/Couleurs.h"

namespace vsm {

namespace {

uint32_t CouleurSystemeParDefaut(TColor ACouleur) {
    switch (uint32_t(ACouleur) & 0xFF) {
    case 5:  // window
    case 20: // button highlight
        return 0xFFFFFF;
    case 8: // window text
        return 0x000000;
    case 15: // button face
        return 0xF0F0F0;
    case 16: // button shadow
        return 0xA0A0A0;
    default:
        return 0x808080;
    }
}

TResolutionCouleurSysteme& Resolution() {
    static TResolutionCouleurSysteme resolution = &CouleurSystemeParDefaut;
    return resolution;
}

} // namespace

TResolutionCouleurSysteme PoserResolutionCouleurSysteme(TResolutionCouleurSysteme AResolution) {
    TResolutionCouleurSysteme ancienne = std::move(Resolution());
    Resolution() = AResolution ? std::move(AResolution) : TResolutionCouleurSysteme(&CouleurSystemeParDefaut);
    return ancienne;
}

uint32_t ColorToRGB(TColor ACouleur) { return ACouleur < 0 ? Resolution()(ACouleur) & 0xFFFFFF : uint32_t(ACouleur); }

} // namespace vsm
