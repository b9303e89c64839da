#pragma once
// Colours of the skinned controls: the packed pixel record, the colour
// toolbox (byte orders, HSL and HSV, grey tests, the dominant colour of a
// bitmap), the colour sets the controls read their colours from with the 21
// built-in sets, and the enabled/disabled colour pair a control owns.

#include "platform/rtl/Couleurs.h"

#include <QtCore/QString>

#include <array>
#include <cstdint>

namespace vsm::vcl {
class TBitmap;
class TCustomControl;
} // namespace vsm::vcl

namespace vsm {

// One pixel of a 32-bit bitmap as it lies in memory; read as a little-endian
// 32-bit value it is 0x??RRGGBB, the opposite byte order of a TColor.
struct TypeCouleurRGB {
    uint8_t Bleu = 0;
    uint8_t Vert = 0;
    uint8_t Rouge = 0;
    uint8_t Reserved = 0; // ignored by every comparison

    uint32_t EnPixel() const {
        return uint32_t(Bleu) | uint32_t(Vert) << 8 | uint32_t(Rouge) << 16 | uint32_t(Reserved) << 24;
    }
    static TypeCouleurRGB DePixel(uint32_t APixel) {
        return {uint8_t(APixel), uint8_t(APixel >> 8), uint8_t(APixel >> 16), uint8_t(APixel >> 24)};
    }
};
static_assert(sizeof(TypeCouleurRGB) == 4);

// Class operations only.
class TUtilitairesCouleur {
public:
    TUtilitairesCouleur() = delete;

    // Red and blue swapped, Reserved 0; system colours are not resolved.
    static TypeCouleurRGB GetRGB(int32_t ACol);
    static int32_t SetRGB(uint8_t AR, uint8_t AG, uint8_t AB);
    static int32_t SetRGB(const TypeCouleurRGB& ARGB);
    static bool EstUnNiveauDeGris(const TypeCouleurRGB& ARGB);
    static bool EstUnNiveauDeGris(TColor AColor);
    static bool CouleursIdentique(const TypeCouleurRGB& AC1, const TypeCouleurRGB& AC2);
    // Hue in degrees, saturation, luminance and value in percent, each a
    // whole number.
    static void RGBtoHSL(TColor AColor, double& ATeinte, double& ASaturation, double& ALuminance);
    static TColor HSLtoRGB(double ATeinte, double ASaturation, double ALuminance);
    static void RGBtoHSV(TColor AColor, double& ATeinte, double& ASaturation, double& AValue);
    static TColor HSVtoRGB(double ATeinte, double ASaturation, double AValue);
    // The most frequent pixel colour (the bitmap is switched to 32 bits); 0
    // for an empty bitmap.
    static TColor CouleurDominante(vcl::TBitmap& ABitmap);
};

// A colour set.
struct TJeuxCouleurs {
    TColor CouleurLight = 0;
    TColor CouleurLegere = 0;
    TColor CouleurLegere2 = 0;
    TColor CouleurClaire = 0;
    TColor CouleurMoyen1 = 0;
    TColor CouleurMoyen2 = 0;
    TColor CouleurFoncee = 0;
    TColor CouleurSombre = 0;
    QString Nom;

    // All shades 0 but CouleurLegere2, which takes no part.
    bool EstVide() const;
    bool operator==(const TJeuxCouleurs&) const = default;
};

inline constexpr int cNombreJeuxCouleurs = 21;
// Set 0: the greys of the controls before any skin; set 3: the palette the
// pictures are drawn in, the source of every recolouring.
inline constexpr int cJeuCouleursParDefaut = 0;
inline constexpr int cJeuCouleursImages = 3;

// The built-in colour sets, numbered 0 to 20, with their names.
const std::array<TJeuxCouleurs, cNombreJeuxCouleurs>& JeuxCouleurs();
const TJeuxCouleurs& JeuDeCouleurs(int ANumero);

// The colours of a control when enabled and disabled. Every write repaints
// the owner control, when there is one.
class TOvCouleurActive {
public:
    explicit TOvCouleurActive(vcl::TCustomControl* AParent);

    TColor CouleurActive() const { return FCouleurActive; }
    void SetCouleurActive(TColor AValeur);
    TColor CouleurInactive() const { return FCouleurInactive; }
    void SetCouleurInactive(TColor AValeur);

    TColor GetCouleur(bool AActive) const { return AActive ? FCouleurActive : FCouleurInactive; }
    void SetCouleur(bool AActive, TColor AColor);

    vcl::TCustomControl* Parent() const { return FParent; }

private:
    void Redessiner();

    vcl::TCustomControl* FParent;
    TColor FCouleurActive;
    TColor FCouleurInactive;
};

} // namespace vsm
