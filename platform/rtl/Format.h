#pragma once
// Text formatting of the run time: Format with positional specifiers, the
// float formats (fixed, exponent, general, number, currency) and FormatFloat
// patterns. Everything follows the regional settings given, or those in force.

#include "platform/rtl/FormatSettings.h"

#include <QtCore/QString>

#include <cstdint>
#include <initializer_list>
#include <span>

namespace vsm {

// One argument of Format: an integer, a real, a text, a character, a Boolean
// or a pointer.
class TVarRec {
public:
    enum class TypeVarRec : uint8_t {
        Entier,
        Entier64,
        Cardinal,
        Cardinal64,
        Reel,
        Texte,
        Caractere,
        Booleen,
        Pointeur
    };

    TVarRec(int AValeur) : FType(TypeVarRec::Entier), FEntier(AValeur) {}
    TVarRec(long AValeur) : FType(TypeVarRec::Entier64), FEntier(AValeur) {}
    TVarRec(long long AValeur) : FType(TypeVarRec::Entier64), FEntier(AValeur) {}
    TVarRec(unsigned AValeur) : FType(TypeVarRec::Cardinal), FCardinal(AValeur) {}
    TVarRec(unsigned long AValeur) : FType(TypeVarRec::Cardinal64), FCardinal(AValeur) {}
    TVarRec(unsigned long long AValeur) : FType(TypeVarRec::Cardinal64), FCardinal(AValeur) {}
    TVarRec(short AValeur) : TVarRec(int(AValeur)) {}
    TVarRec(unsigned short AValeur) : TVarRec(int(AValeur)) {}
    TVarRec(signed char AValeur) : TVarRec(int(AValeur)) {}
    TVarRec(unsigned char AValeur) : TVarRec(int(AValeur)) {}
    TVarRec(double AValeur) : FType(TypeVarRec::Reel), FReel(AValeur) {}
    TVarRec(float AValeur) : TVarRec(double(AValeur)) {}
    TVarRec(long double AValeur) : TVarRec(double(AValeur)) {}
    TVarRec(bool AValeur) : FType(TypeVarRec::Booleen), FEntier(AValeur) {}
    TVarRec(QChar AValeur) : FType(TypeVarRec::Caractere), FTexte(AValeur) {}
    TVarRec(char16_t AValeur) : TVarRec(QChar(AValeur)) {}
    TVarRec(const QString& AValeur) : FType(TypeVarRec::Texte), FTexte(AValeur) {}
    TVarRec(const char16_t* AValeur) : FType(TypeVarRec::Texte), FTexte(QString::fromUtf16(AValeur)) {}
    // UTF-8 text.
    TVarRec(const char* AValeur) : FType(TypeVarRec::Texte), FTexte(QString::fromUtf8(AValeur)) {}
    TVarRec(const void* AValeur) : FType(TypeVarRec::Pointeur), FCardinal(reinterpret_cast<uintptr_t>(AValeur)) {}
    TVarRec(std::nullptr_t) : TVarRec(static_cast<const void*>(nullptr)) {}

    TypeVarRec Type() const { return FType; }
    int64_t Entier() const { return FEntier; }
    uint64_t Cardinal() const { return FCardinal; }
    double Reel() const { return FReel; }
    const QString& Texte() const { return FTexte; }

private:
    TypeVarRec FType;
    union {
        int64_t FEntier;
        uint64_t FCardinal;
        double FReel;
    };
    QString FTexte;
};

// Format("%s a %d ans", {nom, age}). A specifier reads
//   "%" [index ":"] ["-"] [width] ["." precision] type
// with the types d u e f g n m p s x (any case); index, width and precision
// may be "*" (taken from the next argument). "%%" is a percent sign.
// An unknown specifier or an argument of the wrong kind raises EConvertError
// "Format '...' incorrect ou incompatible avec l'argument"; a missing
// argument "Aucun argument pour le format '...'".
QString Format(const QString& AFormat, std::span<const TVarRec> AArgs, const TFormatSettings& ASettings);
QString Format(const QString& AFormat, std::span<const TVarRec> AArgs);
QString Format(const QString& AFormat, std::initializer_list<TVarRec> AArgs);
QString Format(const QString& AFormat, std::initializer_list<TVarRec> AArgs, const TFormatSettings& ASettings);

enum class TFloatFormat : uint8_t { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

// The real as text. APrecision: significant digits; ADigits: exponent digits
// (general and exponent formats) or decimals (fixed, number and currency).
QString FloatToStrF(double AValeur, TFloatFormat AFormat, int APrecision, int ADigits,
                    const TFormatSettings& ASettings);
QString FloatToStrF(double AValeur, TFloatFormat AFormat, int APrecision, int ADigits);

// The real through a pattern: "0" digit, "#" optional digit, "." decimal
// separator, "," thousand grouping, "E+00" / "E-00" exponent, quoted literals,
// up to three ";" sections (positive; negative; zero). A value that rounds to
// zero is written without a minus sign.
QString FormatFloat(const QString& AFormat, double AValeur, const TFormatSettings& ASettings);
QString FormatFloat(const QString& AFormat, double AValeur);

} // namespace vsm
