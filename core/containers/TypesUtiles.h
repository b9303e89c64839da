#pragma once
// Array conversions used with the lists, and a few array and set types.

#include "core/containers/DynArray.h"

#include <array>

namespace vsm {

// A bit set of the values 0..255, in 32 bytes (value v is bit v mod 8 of byte v div 8).
struct TypeByteSet {
    std::array<uint8_t, 32> FOctets{};

    void Include(uint8_t AValeur) { FOctets[AValeur >> 3] |= uint8_t(1u << (AValeur & 7)); }
    void Exclude(uint8_t AValeur) { FOctets[AValeur >> 3] &= uint8_t(~(1u << (AValeur & 7))); }
    bool Contains(uint8_t AValeur) const { return (FOctets[AValeur >> 3] >> (AValeur & 7)) & 1u; }
    bool operator==(const TypeByteSet&) const = default;
};
static_assert(sizeof(TypeByteSet) == 32);

TCardinalDynArray VersCardinalDynArray(std::span<const uint32_t> AValeurs);
inline TCardinalDynArray VersCardinalDynArray(std::initializer_list<uint32_t> AValeurs) {
    return VersCardinalDynArray(std::span<const uint32_t>(AValeurs.begin(), AValeurs.size()));
}
TStringDynArray VersStringDynArray(std::span<const QString> AValeurs);
inline TStringDynArray VersStringDynArray(std::initializer_list<QString> AValeurs) {
    return VersStringDynArray(std::span<const QString>(AValeurs.begin(), AValeurs.size()));
}
// Each value in unsigned decimal, separated by ", "; empty for no value.
QString CardinauxEnTexte(std::span<const uint32_t> AValeurs);
inline QString CardinauxEnTexte(std::initializer_list<uint32_t> AValeurs) {
    return CardinauxEnTexte(std::span<const uint32_t>(AValeurs.begin(), AValeurs.size()));
}

} // namespace vsm
