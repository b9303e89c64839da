#include "core/meta/Extended.h"

#include <cmath>
#include <limits>

namespace vsm {

namespace {
constexpr int BiaisExposant = 16383;
constexpr int ExposantMax = 0x7FFF;

void Ecrire(uint8_t AOctets[10], uint64_t AMantisse, uint16_t AExposantSigne) {
    for (int i = 0; i < 8; ++i)
        AOctets[i] = uint8_t(AMantisse >> (8 * i));
    AOctets[8] = uint8_t(AExposantSigne);
    AOctets[9] = uint8_t(AExposantSigne >> 8);
}
} // namespace

void EncoderExtended(long double AValeur, uint8_t AOctets[10]) {
    uint16_t signe = std::signbit(AValeur) ? 0x8000 : 0;
    if (std::isnan(AValeur)) {
        Ecrire(AOctets, 0xC000000000000000ull, uint16_t(signe | ExposantMax));
        return;
    }
    long double a = std::fabs(AValeur);
    if (std::isinf(a)) {
        Ecrire(AOctets, 0x8000000000000000ull, uint16_t(signe | ExposantMax));
        return;
    }
    if (a == 0) {
        Ecrire(AOctets, 0, signe);
        return;
    }
    int e = 0;
    long double m = std::frexp(a, &e); // a = m * 2^e, m in [0.5, 1)
    int exposant = e - 1 + BiaisExposant;
    // The significand's 64 bits: m * 2^64, exact when long double carries 64 bits, rounded otherwise.
    long double s = std::ldexp(m, 64);
    uint64_t mantisse = s >= 18446744073709551615.0L ? 0xFFFFFFFFFFFFFFFFull : uint64_t(s);
    if (exposant >= ExposantMax) {
        Ecrire(AOctets, 0x8000000000000000ull, uint16_t(signe | ExposantMax));
        return;
    }
    if (exposant <= 0) {
        // Denormal: exponent field 0, significand shifted right.
        int decalage = 1 - exposant;
        mantisse = decalage >= 64 ? 0 : mantisse >> decalage;
        exposant = 0;
    }
    Ecrire(AOctets, mantisse, uint16_t(signe | exposant));
}

long double DecoderExtended(const uint8_t AOctets[10]) {
    uint64_t mantisse = 0;
    for (int i = 0; i < 8; ++i)
        mantisse |= uint64_t(AOctets[i]) << (8 * i);
    uint16_t es = uint16_t(AOctets[8] | (AOctets[9] << 8));
    bool negatif = es & 0x8000;
    int exposant = es & 0x7FFF;
    long double v;
    if (exposant == ExposantMax) {
        v = (mantisse << 1) == 0 ? std::numeric_limits<long double>::infinity()
                                 : std::numeric_limits<long double>::quiet_NaN();
    } else if (mantisse == 0) {
        v = 0;
    } else {
        int e = (exposant == 0 ? 1 : exposant) - BiaisExposant - 63;
        v = std::ldexp(static_cast<long double>(mantisse), e);
    }
    return negatif ? -v : v;
}

} // namespace vsm
