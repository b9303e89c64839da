#include "core/calendar/Type_ImpGrapheResultat.h"

#include "platform/rtl/Conversions.h"

#include <algorithm>
#include <cmath>

namespace vsm {

namespace {

constexpr int32_t HLSMAX = 240;
constexpr int32_t RGBMAX = 255;
constexpr int32_t TEINTE_INDEFINIE = HLSMAX * 2 / 3;

int32_t Rouge(uint32_t c) { return int32_t(c & 0xFF); }
int32_t Vert(uint32_t c) { return int32_t(c >> 8 & 0xFF); }
int32_t Bleu(uint32_t c) { return int32_t(c >> 16 & 0xFF); }
uint32_t RGB(int32_t r, int32_t g, int32_t b) { return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16; }

int32_t TeinteEnRGB(int32_t m1, int32_t m2, int32_t h) {
    if (h < 0)
        h += HLSMAX;
    if (h > HLSMAX)
        h -= HLSMAX;
    if (h < HLSMAX / 6)
        return m1 + ((m2 - m1) * h + HLSMAX / 12) / (HLSMAX / 6);
    if (h < HLSMAX / 2)
        return m2;
    if (h < HLSMAX * 2 / 3)
        return m1 + ((m2 - m1) * (HLSMAX * 2 / 3 - h) + HLSMAX / 12) / (HLSMAX / 6);
    return m1;
}

TColor AvecLuminosite(uint32_t ARGB, int32_t ALuminosite) {
    int32_t h, l, s;
    RGBEnTSL(ARGB, h, l, s);
    return TColor(TSLEnRGB(h, ALuminosite, s));
}

int32_t Luminosite(uint32_t ARGB) {
    int32_t h, l, s;
    RGBEnTSL(ARGB, h, l, s);
    return l;
}

} // namespace

QString NomZoneDeVacances(TypeZoneDeVacances AZone) {
    static const char16_t* const noms[] = {
        u"",       u"A",       u"B",       u"C",         u"Corse",     u"Guadeloupe",       u"Martinique",
        u"Guyane", u"Réunion", u"Mayotte", u"Calédonie", u"Polynésie", u"StPierreMiquelon", u"WallisFutuna"};
    const auto i = size_t(AZone);
    return i < std::size(noms) ? QString::fromUtf16(noms[i]) : QString();
}

TColor CouleurHTMLEnCouleur(const QString& ACouleur) {
    const QString t = QString(ACouleur).remove(u'#');
    const QString inverse = t.mid(4, 2) + t.mid(2, 2) + t.mid(0, 2);
    return TColor(StrToInt(u'$' + inverse));
}

QString CouleurEnCouleurHTML(TColor ACouleur) {
    const uint32_t c = ACouleur < 0 ? 0xF0F0F0u : uint32_t(ACouleur);
    return u'#' + IntToHex(uint32_t(Rouge(c)), 2) + IntToHex(uint32_t(Vert(c)), 2) + IntToHex(uint32_t(Bleu(c)), 2);
}

void RGBEnTSL(uint32_t ARGB, int32_t& ATeinte, int32_t& ALuminosite, int32_t& ASaturation) {
    const int32_t r = Rouge(ARGB), g = Vert(ARGB), b = Bleu(ARGB);
    const int32_t max = std::max({r, g, b});
    const int32_t min = std::min({r, g, b});
    ALuminosite = ((max + min) * HLSMAX + RGBMAX) / (2 * RGBMAX);
    if (max == min) {
        ASaturation = 0;
        ATeinte = TEINTE_INDEFINIE;
        return;
    }
    if (ALuminosite <= HLSMAX / 2)
        ASaturation = ((max - min) * HLSMAX + (max + min) / 2) / (max + min);
    else
        ASaturation = ((max - min) * HLSMAX + (2 * RGBMAX - max - min) / 2) / (2 * RGBMAX - max - min);
    const auto delta = [&](int32_t c) { return ((max - c) * (HLSMAX / 6) + (max - min) / 2) / (max - min); };
    if (r == max)
        ATeinte = delta(b) - delta(g);
    else if (g == max)
        ATeinte = HLSMAX / 3 + delta(r) - delta(b);
    else
        ATeinte = HLSMAX * 2 / 3 + delta(g) - delta(r);
    if (ATeinte < 0)
        ATeinte += HLSMAX;
    if (ATeinte > HLSMAX)
        ATeinte -= HLSMAX;
}

uint32_t TSLEnRGB(int32_t ATeinte, int32_t ALuminosite, int32_t ASaturation) {
    if (ASaturation == 0) {
        const int32_t v = ALuminosite * RGBMAX / HLSMAX;
        return RGB(v, v, v);
    }
    const int32_t m2 = ALuminosite <= HLSMAX / 2
                           ? (ALuminosite * (HLSMAX + ASaturation) + HLSMAX / 2) / HLSMAX
                           : ALuminosite + ASaturation - (ALuminosite * ASaturation + HLSMAX / 2) / HLSMAX;
    const int32_t m1 = 2 * ALuminosite - m2;
    const auto composante = [&](int32_t h) {
        return std::clamp((TeinteEnRGB(m1, m2, h) * RGBMAX + HLSMAX / 2) / HLSMAX, 0, RGBMAX);
    };
    return RGB(composante(ATeinte + HLSMAX / 3), composante(ATeinte), composante(ATeinte - HLSMAX / 3));
}

TColor CouleurAttenuee(bool AAttenuer, TColor ACouleur) {
    if (!AAttenuer)
        return ACouleur;
    const uint32_t c = ColorToRGB(ACouleur);
    const int32_t l = Luminosite(c);
    return AvecLuminosite(c, l + (HLSMAX - l) / 2);
}

TColor CouleurSurFond(TColor ACouleur, TColor AFond) {
    const uint32_t c = ColorToRGB(ACouleur);
    if (Luminosite(ColorToRGB(AFond)) < 76)
        return AvecLuminosite(c, 210);
    return AvecLuminosite(c, std::max(Luminosite(c) - 30, 0));
}

TColor CouleurTexteContrastee(TColor AFond) {
    int32_t h, l, s;
    RGBEnTSL(ColorToRGB(AFond), h, l, s);
    if (l <= 95)
        return 0xFFFFFF;
    if (l > 160)
        return 0;
    return h > 120 ? 0xFFFFFF : 0;
}

TColor Assombrir(uint32_t ARGB, int32_t AQuantite) {
    return AvecLuminosite(ARGB, std::max(Luminosite(ARGB) - AQuantite, 0));
}

TColor Eclaircir(uint32_t ARGB, int32_t AQuantite) {
    return AvecLuminosite(ARGB, std::min(Luminosite(ARGB) + AQuantite, HLSMAX));
}

TColor NiveauDeGris(uint32_t ARGB) {
    const auto g = int32_t(std::nearbyint(0.30 * Rouge(ARGB) + 0.59 * Vert(ARGB) + 0.11 * Bleu(ARGB)));
    return TColor(uint32_t(g) * 0x010101u);
}

QStringList CouleursEnListe(const std::array<TColor, 16>& ACouleurs) {
    QStringList liste;
    for (int i = 0; i < 16; ++i)
        liste << QStringLiteral("Color") + QChar(u'A' + i) + u'=' +
                     QStringLiteral("%1").arg(uint32_t(ACouleurs[size_t(i)]), 6, 16, QChar(u'0'));
    return liste;
}

} // namespace vsm
