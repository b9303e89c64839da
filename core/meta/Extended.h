#pragma once
// The 10-byte x87 extended-precision layout used on the wire: 64-bit significand
// with an explicit integer bit, 15-bit biased exponent, sign; little-endian.
// Encoded and decoded arithmetically, never by copying a long double's bytes.

#include <cstdint>

namespace vsm {

void EncoderExtended(long double AValeur, uint8_t AOctets[10]);
long double DecoderExtended(const uint8_t AOctets[10]);

} // namespace vsm
