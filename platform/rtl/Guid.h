#pragma once
// The 16-byte interface identifier, laid out as the platform stores it:
// a 32-bit, two 16-bit and eight 8-bit fields, the first three little-endian.

#include <QtCore/QString>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace vsm {

struct TGUID {
    uint32_t D1 = 0;
    uint16_t D2 = 0;
    uint16_t D3 = 0;
    uint8_t D4[8] = {};

    friend constexpr bool operator==(const TGUID& a, const TGUID& b) {
        if (a.D1 != b.D1 || a.D2 != b.D2 || a.D3 != b.D3)
            return false;
        for (int i = 0; i < 8; ++i)
            if (a.D4[i] != b.D4[i])
                return false;
        return true;
    }
    constexpr bool EstNul() const { return *this == TGUID{}; }

    // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper-case: 38 characters.
    QString ToString() const;
    // The 16 bytes in memory order as 32 upper-case hexadecimal digits.
    QString ToHexa() const;
    // Reads the braced form (braces optional, either case); raises EConvertError otherwise.
    static TGUID FromString(const QString& AText);
    static bool TryFromString(const QString& AText, TGUID& AResult);
};
static_assert(sizeof(TGUID) == 16 && alignof(TGUID) == 4);

namespace detail {
consteval uint32_t HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return uint32_t(c - '0');
    if (c >= 'A' && c <= 'F')
        return uint32_t(c - 'A' + 10);
    if (c >= 'a' && c <= 'f')
        return uint32_t(c - 'a' + 10);
    throw "invalid hexadecimal digit in GUID literal";
}
consteval uint32_t Hex(const char* s, std::size_t n) {
    uint32_t v = 0;
    for (std::size_t i = 0; i < n; ++i)
        v = (v << 4) | HexDigit(s[i]);
    return v;
}
} // namespace detail

// "{01234567-89AB-CDEF-0123-456789ABCDEF}"_guid, checked at compile time.
consteval TGUID operator""_guid(const char* s, std::size_t n) {
    if (n != 38 || s[0] != '{' || s[37] != '}' || s[9] != '-' || s[14] != '-' || s[19] != '-' || s[24] != '-')
        throw "GUID literal must read {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}";
    TGUID g;
    g.D1 = detail::Hex(s + 1, 8);
    g.D2 = uint16_t(detail::Hex(s + 10, 4));
    g.D3 = uint16_t(detail::Hex(s + 15, 4));
    g.D4[0] = uint8_t(detail::Hex(s + 20, 2));
    g.D4[1] = uint8_t(detail::Hex(s + 22, 2));
    for (int i = 0; i < 6; ++i)
        g.D4[2 + i] = uint8_t(detail::Hex(s + 25 + 2 * i, 2));
    return g;
}

struct TGUIDHash {
    std::size_t operator()(const TGUID& g) const noexcept {
        uint64_t a = (uint64_t(g.D1) << 32) | (uint64_t(g.D2) << 16) | g.D3;
        uint64_t b = 0;
        for (int i = 0; i < 8; ++i)
            b = (b << 8) | g.D4[i];
        return std::hash<uint64_t>()(a * 0x9E3779B97F4A7C15ull ^ b);
    }
};

} // namespace vsm
