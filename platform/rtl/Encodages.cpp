#include "platform/rtl/Encodages.h"

#include "platform/rtl/PliageAscii.h"

#include <QtCore/QHash>

#include <array>

namespace vsm {

namespace {

// The characters of bytes 0x80 to 0xFF. Bytes that Windows-1252 leaves
// undefined decode to the control character of the same number.
const char16_t Table1252[128] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152,
    0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122,
    0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, 0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF, 0x00B0, 0x00B1, 0x00B2, 0x00B3,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF, 0x00C0,
    0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7, 0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD,
    0x00CE, 0x00CF, 0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7, 0x00D8, 0x00D9, 0x00DA,
    0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF, 0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF, 0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4,
    0x00F5, 0x00F6, 0x00F7, 0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,
};

const char16_t Table437[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

const char16_t Table850[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C,
    0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6,
    0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

class TEncodingUTF8 : public TEncoding {
public:
    TEncodingUTF8() : TEncoding(65001) {}
    QByteArray GetBytes(const QString& ATexte) const override { return ATexte.toUtf8(); }
    QString GetString(const QByteArray& AOctets) const override { return QString::fromUtf8(AOctets); }
    QByteArray GetPreamble() const override { return QByteArray("\xEF\xBB\xBF", 3); }
};

class TEncodingUTF16 : public TEncoding {
public:
    explicit TEncodingUTF16(bool AGrandBoutiste) : TEncoding(AGrandBoutiste ? 1201 : 1200), FGrand(AGrandBoutiste) {}
    QByteArray GetBytes(const QString& ATexte) const override {
        QByteArray r;
        r.reserve(ATexte.size() * 2);
        for (QChar c : ATexte) {
            const char16_t u = c.unicode();
            const char faible = char(u & 0xFF), fort = char(u >> 8);
            r.append(FGrand ? fort : faible);
            r.append(FGrand ? faible : fort);
        }
        return r;
    }
    QString GetString(const QByteArray& AOctets) const override {
        QString r;
        const int n = int(AOctets.size() / 2); // a trailing odd byte is dropped
        r.reserve(n);
        for (int i = 0; i < n; ++i) {
            const uint8_t a = uint8_t(AOctets[2 * i]), b = uint8_t(AOctets[2 * i + 1]);
            r += QChar(char16_t(FGrand ? (a << 8) | b : (b << 8) | a));
        }
        return r;
    }
    QByteArray GetPreamble() const override { return FGrand ? QByteArray("\xFE\xFF", 2) : QByteArray("\xFF\xFE", 2); }

private:
    bool FGrand;
};

// A code page of one byte per character: bytes below 0x80 are ASCII, the
// others come from a table (none for ASCII itself, whose upper half is invalid).
class TEncodingOctet : public TEncoding {
public:
    TEncodingOctet(int ACodePage, const char16_t* ATable) : TEncoding(ACodePage), FTable(ATable) {
        if (FTable)
            for (int i = 0; i < 128; ++i)
                FInverse.insert(FTable[i], char(0x80 + i));
    }
    bool IsSingleByte() const override { return true; }

    QByteArray GetBytes(const QString& ATexte) const override {
        QByteArray r;
        r.reserve(ATexte.size());
        for (int i = 0; i < ATexte.size(); ++i) {
            const QChar c = ATexte[i];
            char octet;
            if (Encoder(c.unicode(), octet)) {
                r.append(octet);
                continue;
            }
            if (c.isHighSurrogate() && i + 1 < ATexte.size() && ATexte[i + 1].isLowSurrogate())
                ++i; // one "?" for the whole pair
            // The closest form the code page holds, else "?".
            const QString repli = c.isSurrogate() ? QString() : ReplierEnAscii(QString(c));
            bool ok = !repli.isEmpty() && repli != QString(c);
            QByteArray essai;
            for (QChar k : repli)
                ok = ok && Encoder(k.unicode(), octet) && (essai.append(octet), true);
            r.append(ok ? essai : QByteArray("?"));
        }
        return r;
    }

    QString GetString(const QByteArray& AOctets) const override {
        QString r;
        r.reserve(AOctets.size());
        for (char o : AOctets) {
            const uint8_t b = uint8_t(o);
            if (b < 0x80)
                r += QChar(char16_t(b));
            else if (FTable)
                r += QChar(FTable[b - 0x80]);
            else
                r += QChar(u'?');
        }
        return r;
    }

private:
    bool Encoder(char16_t c, char& AOctet) const {
        if (c < 0x80) {
            AOctet = char(c);
            return true;
        }
        const auto it = FInverse.constFind(c);
        if (it == FInverse.constEnd())
            return false;
        AOctet = *it;
        return true;
    }

    const char16_t* FTable;
    QHash<char16_t, char> FInverse;
};

TEncoding* Creer(int ACodePage) {
    switch (ACodePage) {
    case 65001:
        return new TEncodingUTF8;
    case 1200:
        return new TEncodingUTF16(false);
    case 1201:
        return new TEncodingUTF16(true);
    case 1252:
        return new TEncodingOctet(1252, Table1252);
    case 437:
        return new TEncodingOctet(437, Table437);
    case 850:
        return new TEncodingOctet(850, Table850);
    case 20127:
        return new TEncodingOctet(20127, nullptr);
    default:
        return nullptr;
    }
}

struct TStandards {
    std::array<TEncoding*, 5> Liste{Creer(65001), Creer(1200), Creer(1201), Creer(1252), Creer(20127)};
};

// Created on first use, never freed: they outlive every user.
const TStandards& Standards() {
    static const TStandards* standards = new TStandards;
    return *standards;
}

} // namespace

TEncoding::~TEncoding() = default;

QString TEncoding::EncodingName() const {
    switch (FCodePage) {
    case 65001:
        return QStringLiteral("UTF-8");
    case 1200:
        return QStringLiteral("UTF-16LE");
    case 1201:
        return QStringLiteral("UTF-16BE");
    case 20127:
        return QStringLiteral("US-ASCII");
    case 1252:
        return QStringLiteral("windows-1252");
    default:
        return QStringLiteral("IBM%1").arg(FCodePage);
    }
}

TEncoding* TEncoding::UTF8() { return Standards().Liste[0]; }
TEncoding* TEncoding::Unicode() { return Standards().Liste[1]; }
TEncoding* TEncoding::BigEndianUnicode() { return Standards().Liste[2]; }
TEncoding* TEncoding::Default() { return Standards().Liste[3]; }
TEncoding* TEncoding::ASCII() { return Standards().Liste[4]; }

TEncoding* TEncoding::GetEncoding(int ACodePage) {
    TEncoding* e = Creer(ACodePage);
    if (!e)
        throw EEncodingError(QStringLiteral("Page de codes non prise en charge : %1").arg(ACodePage));
    return e;
}

bool TEncoding::IsStandardEncoding(const TEncoding* AEncoding) {
    for (TEncoding* e : Standards().Liste)
        if (e == AEncoding)
            return true;
    return false;
}

void TEncoding::FreeEncoding(TEncoding*& AEncoding) {
    if (AEncoding && !IsStandardEncoding(AEncoding))
        delete AEncoding;
    AEncoding = nullptr;
}

int TEncoding::GetBufferEncoding(const QByteArray& ABuffer, TEncoding*& AEncoding, TEncoding* ADefaut) {
    if (AEncoding) {
        const QByteArray marque = AEncoding->GetPreamble();
        return !marque.isEmpty() && ABuffer.startsWith(marque) ? int(marque.size()) : 0;
    }
    for (TEncoding* e : {UTF8(), Unicode(), BigEndianUnicode()}) {
        const QByteArray marque = e->GetPreamble();
        if (ABuffer.startsWith(marque)) {
            AEncoding = e;
            return int(marque.size());
        }
    }
    AEncoding = ADefaut ? ADefaut : Default();
    return 0;
}

} // namespace vsm
