#pragma once
// Strict conversions between numbers and text, as the run time gives them.
// A text that is not a number of the kind asked raises EConvertError with the
// platform's message; the Try forms answer false instead, the Def forms the
// default value.

#include "platform/rtl/FormatSettings.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

// Integers: optional leading blanks, an optional sign, decimal digits, or
// hexadecimal digits after "$", "0x" or "0X". Nothing may follow the digits;
// a value out of range is not a number of that kind.
bool TryStrToInt(const QString& ATexte, int32_t& AValeur);
int32_t StrToInt(const QString& ATexte);
int32_t StrToIntDef(const QString& ATexte, int32_t ADefaut);
bool TryStrToInt64(const QString& ATexte, int64_t& AValeur);
int64_t StrToInt64(const QString& ATexte);
int64_t StrToInt64Def(const QString& ATexte, int64_t ADefaut);
bool TryStrToUInt(const QString& ATexte, uint32_t& AValeur);
uint32_t StrToUInt(const QString& ATexte);
uint32_t StrToUIntDef(const QString& ATexte, uint32_t ADefaut);

// Reals: optional blanks around, an optional sign, digits with the regional
// decimal separator (no thousand separator), an optional exponent "E±n".
// A value beyond the range of a double is refused.
bool TryStrToFloat(const QString& ATexte, double& AValeur, const TFormatSettings& ASettings);
bool TryStrToFloat(const QString& ATexte, double& AValeur);
double StrToFloat(const QString& ATexte, const TFormatSettings& ASettings);
double StrToFloat(const QString& ATexte);
double StrToFloatDef(const QString& ATexte, double ADefaut, const TFormatSettings& ASettings);
double StrToFloatDef(const QString& ATexte, double ADefaut);

QString IntToStr(int32_t AValeur);
QString IntToStr(int64_t AValeur);
QString UIntToStr(uint32_t AValeur);
QString UIntToStr(uint64_t AValeur);
// Upper-case hexadecimal, left-padded with "0" to ADigits; a negative value is
// written as its two's complement on 32 (or 64) bits.
QString IntToHex(int32_t AValeur, int ADigits);
QString IntToHex(int64_t AValeur, int ADigits);
QString IntToHex(uint32_t AValeur, int ADigits);
QString IntToHex(uint64_t AValeur, int ADigits);
// Fifteen significant digits, fixed or scientific, whichever is shorter.
QString FloatToStr(double AValeur, const TFormatSettings& ASettings);
QString FloatToStr(double AValeur);

// The platform's conversion messages, with the text in place of %s.
QString MessageEntierInvalide(const QString& ATexte);
QString MessageReelInvalide(const QString& ATexte);

} // namespace vsm
