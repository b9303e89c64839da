#include "platform/rtl/Conversions.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace vsm {

namespace {

// Reads an integer within [AMin, AMax] (AMax for unsigned reads up to 2^64-1).
bool LireEntier(const QString& ATexte, bool ASigne, uint64_t ALimitePositive, uint64_t ALimiteNegative, bool& ANegatif,
                uint64_t& AAbsolu) {
    const int n = ATexte.size();
    int i = 0;
    while (i < n && (ATexte[i] == u' ' || ATexte[i] == u'\t'))
        ++i;
    ANegatif = false;
    if (i < n && (ATexte[i] == u'-' || ATexte[i] == u'+')) {
        ANegatif = ATexte[i] == u'-';
        ++i;
    }
    if (ANegatif && !ASigne)
        return false;
    int base = 10;
    if (i < n && ATexte[i] == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < n && ATexte[i] == u'0' && (ATexte[i + 1] == u'x' || ATexte[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    if (i >= n)
        return false;
    const uint64_t limite = ANegatif ? ALimiteNegative : ALimitePositive;
    uint64_t v = 0;
    for (; i < n; ++i) {
        const char16_t c = ATexte[i].unicode();
        int chiffre;
        if (c >= u'0' && c <= u'9')
            chiffre = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            chiffre = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            chiffre = c - u'A' + 10;
        else
            return false;
        if (v > (limite - uint64_t(chiffre)) / uint64_t(base))
            return false;
        v = v * uint64_t(base) + uint64_t(chiffre);
    }
    AAbsolu = v;
    return true;
}

} // namespace

QString MessageEntierInvalide(const QString& ATexte) {
    return QStringLiteral("'%1' n'est pas une valeur entière valide").arg(ATexte);
}

QString MessageReelInvalide(const QString& ATexte) {
    return QStringLiteral("'%1' n'est pas une valeur en virgule flottante correcte").arg(ATexte);
}

bool TryStrToInt64(const QString& ATexte, int64_t& AValeur) {
    bool negatif;
    uint64_t absolu;
    if (!LireEntier(ATexte, true, uint64_t(std::numeric_limits<int64_t>::max()),
                    uint64_t(std::numeric_limits<int64_t>::max()) + 1, negatif, absolu))
        return false;
    AValeur = negatif ? int64_t(uint64_t(0) - absolu) : int64_t(absolu);
    return true;
}

bool TryStrToInt(const QString& ATexte, int32_t& AValeur) {
    bool negatif;
    uint64_t absolu;
    if (!LireEntier(ATexte, true, uint64_t(std::numeric_limits<int32_t>::max()),
                    uint64_t(std::numeric_limits<int32_t>::max()) + 1, negatif, absolu))
        return false;
    AValeur = int32_t(negatif ? -int64_t(absolu) : int64_t(absolu));
    return true;
}

bool TryStrToUInt(const QString& ATexte, uint32_t& AValeur) {
    bool negatif;
    uint64_t absolu;
    if (!LireEntier(ATexte, false, std::numeric_limits<uint32_t>::max(), 0, negatif, absolu))
        return false;
    AValeur = uint32_t(absolu);
    return true;
}

int32_t StrToInt(const QString& ATexte) {
    int32_t v;
    if (!TryStrToInt(ATexte, v))
        throw EConvertError(MessageEntierInvalide(ATexte));
    return v;
}

int32_t StrToIntDef(const QString& ATexte, int32_t ADefaut) {
    int32_t v;
    return TryStrToInt(ATexte, v) ? v : ADefaut;
}

int64_t StrToInt64(const QString& ATexte) {
    int64_t v;
    if (!TryStrToInt64(ATexte, v))
        throw EConvertError(MessageEntierInvalide(ATexte));
    return v;
}

int64_t StrToInt64Def(const QString& ATexte, int64_t ADefaut) {
    int64_t v;
    return TryStrToInt64(ATexte, v) ? v : ADefaut;
}

uint32_t StrToUInt(const QString& ATexte) {
    uint32_t v;
    if (!TryStrToUInt(ATexte, v))
        throw EConvertError(MessageEntierInvalide(ATexte));
    return v;
}

uint32_t StrToUIntDef(const QString& ATexte, uint32_t ADefaut) {
    uint32_t v;
    return TryStrToUInt(ATexte, v) ? v : ADefaut;
}

bool TryStrToFloat(const QString& ATexte, double& AValeur, const TFormatSettings& AS) {
    const QString t = ATexte.trimmed();
    // Rebuilt as plain ASCII with a "." so that strtod reads it in the C locale.
    std::string ascii;
    const int n = t.size();
    int i = 0;
    if (i < n && (t[i] == u'+' || t[i] == u'-'))
        ascii += char(t[i++].unicode());
    int chiffres = 0;
    for (; i < n && t[i].unicode() >= '0' && t[i].unicode() <= '9'; ++i, ++chiffres)
        ascii += char(t[i].unicode());
    if (i < n && t[i] == AS.DecimalSeparator) {
        ascii += '.';
        for (++i; i < n && t[i].unicode() >= '0' && t[i].unicode() <= '9'; ++i, ++chiffres)
            ascii += char(t[i].unicode());
    }
    if (chiffres == 0)
        return false;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        ascii += 'e';
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-'))
            ascii += char(t[i++].unicode());
        int exp = 0;
        for (; i < n && t[i].unicode() >= '0' && t[i].unicode() <= '9'; ++i, ++exp)
            ascii += char(t[i].unicode());
        if (exp == 0)
            return false;
    }
    if (i != n)
        return false;
    errno = 0;
    char* fin = nullptr;
    const double v = std::strtod(ascii.c_str(), &fin);
    if (fin != ascii.c_str() + ascii.size() || std::isinf(v))
        return false;
    AValeur = v;
    return true;
}

bool TryStrToFloat(const QString& ATexte, double& AValeur) { return TryStrToFloat(ATexte, AValeur, FormatSettings()); }

double StrToFloat(const QString& ATexte, const TFormatSettings& ASettings) {
    double v;
    if (!TryStrToFloat(ATexte, v, ASettings))
        throw EConvertError(MessageReelInvalide(ATexte));
    return v;
}

double StrToFloat(const QString& ATexte) { return StrToFloat(ATexte, FormatSettings()); }

double StrToFloatDef(const QString& ATexte, double ADefaut, const TFormatSettings& ASettings) {
    double v;
    return TryStrToFloat(ATexte, v, ASettings) ? v : ADefaut;
}

double StrToFloatDef(const QString& ATexte, double ADefaut) { return StrToFloatDef(ATexte, ADefaut, FormatSettings()); }

QString IntToStr(int32_t AValeur) { return QString::number(AValeur); }
QString IntToStr(int64_t AValeur) { return QString::number(AValeur); }
QString UIntToStr(uint32_t AValeur) { return QString::number(AValeur); }
QString UIntToStr(uint64_t AValeur) { return QString::number(AValeur); }

QString IntToHex(uint64_t AValeur, int ADigits) {
    QString s = QString::number(AValeur, 16).toUpper();
    if (ADigits > s.size())
        s = QString(ADigits - s.size(), u'0') + s;
    return s;
}

QString IntToHex(uint32_t AValeur, int ADigits) { return IntToHex(uint64_t(AValeur), ADigits); }
QString IntToHex(int32_t AValeur, int ADigits) { return IntToHex(uint64_t(uint32_t(AValeur)), ADigits); }
QString IntToHex(int64_t AValeur, int ADigits) { return IntToHex(uint64_t(AValeur), ADigits); }

QString FloatToStr(double AValeur, const TFormatSettings& ASettings) {
    return FloatToStrF(AValeur, TFloatFormat::ffGeneral, 15, 0, ASettings);
}

QString FloatToStr(double AValeur) { return FloatToStr(AValeur, FormatSettings()); }

} // namespace vsm
