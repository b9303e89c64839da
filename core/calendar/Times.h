#pragma once
// Integer time texts: hours written 1h30 or 1,50, hour entry fields of the
// form 12h30, conversions between minutes and hundredths of an hour
// (centihours), and the encoding of a time of day.

#include "platform/rtl/DateTime.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

// The hours unit, the minutes unit and the seconds unit of time texts.
inline constexpr char16_t CaractereHeure = u'h';
inline constexpr char16_t UniteMinutes[] = u"mn";
inline constexpr char16_t CaractereSeconde = u's';
// The decimal separator of the regional settings.
QChar SeparateurDecimal();

class TCustomTime {
public:
    // The other hour separator accepted on input: "." when the hours unit is "h".
    static QChar SeparateurHeureEtranger();
    // Hundredths of an hour as hours and minutes (3h30), or hours and
    // hundredths (3,50) with EnCentiemes; no separator without Format;
    // CarSepar replaces the hours unit when not empty.
    static QString HeureEnChaine(int32_t HeureCentieme, bool EnCentiemes, bool Format, const QString& CarSepar);
    // "1h30" -> 90, "1.30" -> 90, "90" -> 90, "-1h30" -> -90, "h30" -> 30. A
    // part that is not a number raises the integer-conversion error.
    static int32_t StringToMinute(const QString& AChaine);
    // 90 -> "1h30", -5 -> "-0h05".
    static QString MinuteToString(int32_t AMinutes);
    static int32_t CentihourToMinute(int32_t ACentihours);
    static int32_t MinuteToCentihour(int32_t AMinutes);
    // "1,50" -> 150, "1,05" -> 105, "1,5" -> 150 (the digits after the
    // separator are a decimal fraction of an hour), "150" -> 150. A part that
    // is not a number raises the integer-conversion error.
    static int32_t StringToCentihour(const QString& AChaine);
    // 150 -> "1,50", 5 -> "0,05"; with Minimiser, 150 -> "1,5" and 100 -> "1".
    static QString CentihourToString(int32_t ACentihours, bool Minimiser);
    // Checks and normalises a five-character hour field such as "12h30"
    // (blanks become zeros, a lone first digit moves right). A shorter text is
    // not valid.
    static bool ValideTime(QString& AChaine, const QString& AAbreviationHeure);
    static bool ValideTime(QString& AChaine);
    // True when the four digit places of the field are blanks; the text is then emptied.
    static bool EmptyTime(QString& Chaine);
    // The day count of AHeures:AMinutes. Hours past 23 give a day count above
    // 1 (24:30 is 1 day and 30 minutes), never a clipped value; minutes above
    // 59 raise the time-encoding error.
    static TDateTime EncoderHeures(uint16_t AHeures, uint16_t AMinutes);
    // Hours x 60 + minutes of the time of day (seconds ignored).
    static int32_t DateTimeEnMinutes(TDateTime ADateTime);
    // The day count of a number of minutes, negative for a negative number.
    static TDateTime MinutesEnDateTime(int32_t AMinutes);
};

namespace Times {
// The marker for "now" in scheduled times.
class TUtilitaireDate {
public:
    // The current date and time when AHeure is an infinity, else AHeure.
    static TDateTime DateTimeExecution(TDateTime AHeure);
};
} // namespace Times

} // namespace vsm
