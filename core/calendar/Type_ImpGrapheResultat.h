#pragma once
// Small calendar and chart value types: weekday sets, min/max date spans,
// school-holiday zones, the kinds of result chart and the colour arithmetic
// of the charts (hue, lightness and saturation on a 0..240 scale).

#include "platform/rtl/Couleurs.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <array>
#include <cstdint>

namespace vsm {

// Days 0..6 of the week, bit d for day d.
using TypeJoursSemaine = uint8_t;

class TMethodesJoursSemaine {
public:
    static TypeJoursSemaine CardinalEnEnsemble(uint32_t AVal) { return TypeJoursSemaine(AVal & 0x7F); }
    static uint32_t EnsembleEnCardinal(TypeJoursSemaine AVal) { return AVal & 0x7Fu; }
};

struct TypeDatePeriode {
    double Debut = 0;
    double Fin = 0;
    // The start of a scan that keeps the smallest start and the largest end:
    // Debut above any date (2^63), Fin 0.
    void InitMinMax() {
        Debut = 9223372036854775808.0;
        Fin = 0;
    }
};

enum class TypeZoneDeVacances : uint8_t {
    ZoneNulle,
    ZoneA,
    ZoneB,
    ZoneC,
    ZoneCorse,
    ZoneGuadeloupe,
    ZoneMartinique,
    ZoneGuyane,
    ZoneReunion,
    ZoneMayotte,
    ZoneCaledonie,
    ZonePolynesie,
    ZoneStPierreMiquelon,
    ZoneWallisFutuna
};
// "A", "Corse", "Réunion"...; the empty text for ZoneNulle or a value out of range.
QString NomZoneDeVacances(TypeZoneDeVacances AZone);

enum class TypeImpGrapheResultat : uint8_t {
    impAraignee,
    impHistogrammeMoyennes,
    impHistogrammeEcart,
    impHistogrammeEvolution
};

// Colours (TColor, ColorToRGB): platform/rtl/Couleurs.h.

// "#FF0000" -> 0x0000FF; a malformed text raises the integer-conversion error.
TColor CouleurHTMLEnCouleur(const QString& ACouleur);
// 0x0000FF -> "#FF0000"; a system colour is "#F0F0F0".
QString CouleurEnCouleurHTML(TColor ACouleur);
void RGBEnTSL(uint32_t ARGB, int32_t& ATeinte, int32_t& ALuminosite, int32_t& ASaturation);
uint32_t TSLEnRGB(int32_t ATeinte, int32_t ALuminosite, int32_t ASaturation);
TColor CouleurAttenuee(bool AAttenuer, TColor ACouleur);
TColor CouleurSurFond(TColor ACouleur, TColor AFond);
TColor CouleurTexteContrastee(TColor AFond);
TColor Assombrir(uint32_t ARGB, int32_t AQuantite);
TColor Eclaircir(uint32_t ARGB, int32_t AQuantite);
TColor NiveauDeGris(uint32_t ARGB);
// "ColorA=rrggbb" ... "ColorP=..." (six lower-case hexadecimal digits of the value).
QStringList CouleursEnListe(const std::array<TColor, 16>& ACouleurs);

} // namespace vsm
