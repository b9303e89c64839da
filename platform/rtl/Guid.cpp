#include "platform/rtl/Guid.h"

#include "platform/rtl/Exceptions.h"

#include <cstring>

namespace vsm {

namespace {
const char kHex[] = "0123456789ABCDEF";

void AjouterHexa(QString& s, uint32_t v, int chiffres) {
    for (int i = chiffres - 1; i >= 0; --i)
        s += QChar(kHex[(v >> (4 * i)) & 0xF]);
}

int ValeurHexa(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}
} // namespace

QString TGUID::ToString() const {
    QString s;
    s.reserve(38);
    s += u'{';
    AjouterHexa(s, D1, 8);
    s += u'-';
    AjouterHexa(s, D2, 4);
    s += u'-';
    AjouterHexa(s, D3, 4);
    s += u'-';
    AjouterHexa(s, D4[0], 2);
    AjouterHexa(s, D4[1], 2);
    s += u'-';
    for (int i = 2; i < 8; ++i)
        AjouterHexa(s, D4[i], 2);
    s += u'}';
    return s;
}

QString TGUID::ToHexa() const {
    unsigned char octets[16];
    // Memory order: the first three fields little-endian whatever the host.
    for (int i = 0; i < 4; ++i)
        octets[i] = uint8_t(D1 >> (8 * i));
    for (int i = 0; i < 2; ++i) {
        octets[4 + i] = uint8_t(D2 >> (8 * i));
        octets[6 + i] = uint8_t(D3 >> (8 * i));
    }
    std::memcpy(octets + 8, D4, 8);
    QString s;
    s.reserve(32);
    for (unsigned char o : octets)
        AjouterHexa(s, o, 2);
    return s;
}

bool TGUID::TryFromString(const QString& AText, TGUID& AResult) {
    QString t = AText.trimmed();
    if (t.size() == 38 && t.front() == u'{' && t.back() == u'}')
        t = t.mid(1, 36);
    if (t.size() != 36 || t[8] != u'-' || t[13] != u'-' || t[18] != u'-' || t[23] != u'-')
        return false;
    uint8_t octets[16];
    int n = 0;
    for (int i = 0; i < 36;) {
        if (t[i] == u'-') {
            ++i;
            continue;
        }
        const int h = ValeurHexa(t[i]), l = ValeurHexa(t[i + 1]);
        if (h < 0 || l < 0)
            return false;
        octets[n++] = uint8_t(h * 16 + l);
        i += 2;
    }
    TGUID g;
    g.D1 = (uint32_t(octets[0]) << 24) | (uint32_t(octets[1]) << 16) | (uint32_t(octets[2]) << 8) | octets[3];
    g.D2 = uint16_t((octets[4] << 8) | octets[5]);
    g.D3 = uint16_t((octets[6] << 8) | octets[7]);
    std::memcpy(g.D4, octets + 8, 8);
    AResult = g;
    return true;
}

TGUID TGUID::FromString(const QString& AText) {
    TGUID g;
    if (!TryFromString(AText, g))
        throw EConvertError(QStringLiteral("'%1' n'est pas un GUID valide").arg(AText));
    return g;
}

} // namespace vsm
