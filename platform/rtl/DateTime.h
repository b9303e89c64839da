#pragma once
// The date-time type of the run time: a double counting days since
// 30 December 1899, the fraction being the time of day. Before that date the
// integer part counts back and the fraction is still the time of day
// (-1.25 is 29 December 1899 at 06:00).
//
// Encoding, decoding, weekdays, ISO weeks, FormatDateTime patterns and the
// reading of dates depend on nothing of the machine: names and separators
// come from the regional settings (FormatSettings.h), "now" from a clock that
// tests replace.

#include "platform/rtl/FormatSettings.h"

#include <QtCore/QString>

#include <cstdint>
#include <functional>

namespace vsm {

using TDateTime = double;

inline constexpr int32_t HoursPerDay = 24;
inline constexpr int32_t MinsPerDay = 24 * 60;
inline constexpr int32_t SecsPerDay = 24 * 60 * 60;
inline constexpr int64_t MSecsPerDay = int64_t(SecsPerDay) * 1000;
// Days from 1 January 0001 to 30 December 1899, and to 1 January 1970.
inline constexpr int32_t DateDelta = 693594;
inline constexpr int32_t UnixDateDelta = 25569;
// The first and last dates that can be decoded: 1 January 0001 and 31 December 9999.
inline constexpr double MinDateTime = -693593.0;
inline constexpr double MaxDateTime = 2958465.99999999;

// The platform's messages.
QString MessageDateIncorrecte(const QString& ATexte);      // "'%s' n'est pas une date correcte"
QString MessageHeureIncorrecte(const QString& ATexte);     // "'%s' n'est pas une heure correcte"
QString MessageDateHeureIncorrecte(const QString& ATexte); // "'%s' n'est pas une date et heure correcte"
QString MessageErreurEncodageDate();                       // "Argument incorrect pour l'encodage de date"
QString MessageErreurEncodageHeure();                      // "Argument incorrect pour l'encodage de l'heure"

bool IsLeapYear(int32_t AAnnee);
// Days of month AMois (1..12) of AAnnee; 0 for a month out of range.
int32_t DaysInAMonth(int32_t AAnnee, int32_t AMois);

// Years 1..9999, months 1..12, days of the month. The Encode forms raise
// EConvertError with the encoding message on an invalid argument.
bool TryEncodeDate(int32_t AAnnee, int32_t AMois, int32_t AJour, TDateTime& ADate);
TDateTime EncodeDate(int32_t AAnnee, int32_t AMois, int32_t AJour);
// Hours 0..23, minutes and seconds 0..59, milliseconds 0..999.
bool TryEncodeTime(int32_t AHeure, int32_t AMinute, int32_t ASeconde, int32_t AMilliseconde, TDateTime& AHeureDuJour);
TDateTime EncodeTime(int32_t AHeure, int32_t AMinute, int32_t ASeconde, int32_t AMilliseconde);
TDateTime EncodeDateTime(int32_t AAnnee, int32_t AMois, int32_t AJour, int32_t AHeure, int32_t AMinute,
                         int32_t ASeconde, int32_t AMilliseconde);
// A day plus a time of day, the time counted away from 0 for dates before 1899-12-30.
TDateTime ComposeDateTime(TDateTime ADate, TDateTime AHeure);

// Year, month and day; all 0 for a value outside the decodable range or NaN.
void DecodeDate(TDateTime ADate, uint16_t& AAnnee, uint16_t& AMois, uint16_t& AJour);
// Hours, minutes, seconds and milliseconds of the time of day (to the nearest millisecond).
void DecodeTime(TDateTime ADate, uint16_t& AHeure, uint16_t& AMinute, uint16_t& ASeconde, uint16_t& AMilliseconde);
void DecodeDateTime(TDateTime ADate, uint16_t& AAnnee, uint16_t& AMois, uint16_t& AJour, uint16_t& AHeure,
                    uint16_t& AMinute, uint16_t& ASeconde, uint16_t& AMilliseconde);

int32_t YearOf(TDateTime ADate);
int32_t MonthOf(TDateTime ADate);
int32_t DayOf(TDateTime ADate);
int32_t HourOf(TDateTime ADate);
int32_t MinuteOf(TDateTime ADate);

// The day (integer part) and the time of day (fraction, always positive).
TDateTime DateOf(TDateTime ADate);
TDateTime TimeOf(TDateTime ADate);

// 1 = Sunday ... 7 = Saturday.
int32_t DayOfWeek(TDateTime ADate);
// ISO 8601: 1 = Monday ... 7 = Sunday.
int32_t DayOfTheWeek(TDateTime ADate);
// The ISO 8601 week (1..53) and the year it belongs to.
int32_t WeekOfTheYear(TDateTime ADate);
int32_t WeekOfTheYear(TDateTime ADate, int32_t& AAnnee);
// Number of ISO weeks of a year: 52 or 53.
int32_t WeeksInAYear(int32_t AAnnee);
// The day AJourSemaine (ISO, 1 = Monday) of ISO week ASemaine of AAnnee; false when the week does not exist.
bool TryEncodeDateWeek(int32_t AAnnee, int32_t ASemaine, TDateTime& ADate, int32_t AJourSemaine = 1);
TDateTime EncodeDateWeek(int32_t AAnnee, int32_t ASemaine, int32_t AJourSemaine = 1);

// AMois months later (earlier when negative), the day kept or brought back to
// the month's last day; the time of day is kept.
TDateTime IncMonth(TDateTime ADate, int32_t ANombreMois = 1);

// FormatDateTime patterns:
//   d dd ddd dddd ddddd dddddd   day, two-digit day, short and long day name, short and long date
//   m mm mmm mmmm                month, two-digit month, short and long month name
//                                (minutes when it follows h or hh)
//   yy yyyy                      two-digit and four-digit year
//   h hh n nn s ss z zzz         hours, minutes, seconds, milliseconds
//   am/pm a/p ampm               12-hour clock markers
//   c t tt                       short date and long time (time left out at midnight), short and long time
//   / :                          the regional date and time separators
//   '...' "..."                  literal text
// An empty pattern is "c". Any other character is copied.
QString FormatDateTime(const QString& AFormat, TDateTime ADate, const TFormatSettings& ASettings);
QString FormatDateTime(const QString& AFormat, TDateTime ADate);
QString DateToStr(TDateTime ADate, const TFormatSettings& ASettings);
QString DateToStr(TDateTime ADate);
QString TimeToStr(TDateTime ADate, const TFormatSettings& ASettings);
QString TimeToStr(TDateTime ADate);
QString DateTimeToStr(TDateTime ADate, const TFormatSettings& ASettings);
QString DateTimeToStr(TDateTime ADate);

// Dates read in the order of the regional short date format (day, month, year
// in French) with the regional separator: "5/3/2013", "05/03/13", "5/3" (the
// current year). A two-digit year is placed in the century window of the
// settings around the current year. Blanks are allowed around the numbers.
bool TryStrToDate(const QString& ATexte, TDateTime& ADate, const TFormatSettings& ASettings);
bool TryStrToDate(const QString& ATexte, TDateTime& ADate);
TDateTime StrToDate(const QString& ATexte, const TFormatSettings& ASettings);
TDateTime StrToDate(const QString& ATexte);
TDateTime StrToDateDef(const QString& ATexte, TDateTime ADefaut);
// Times "h:n[:s[.z]]" with the regional separator, optionally followed by the
// regional AM or PM marker.
bool TryStrToTime(const QString& ATexte, TDateTime& AHeure, const TFormatSettings& ASettings);
bool TryStrToTime(const QString& ATexte, TDateTime& AHeure);
TDateTime StrToTime(const QString& ATexte);
// A date, optionally followed by a blank and a time.
bool TryStrToDateTime(const QString& ATexte, TDateTime& ADate, const TFormatSettings& ASettings);
bool TryStrToDateTime(const QString& ATexte, TDateTime& ADate);
TDateTime StrToDateTime(const QString& ATexte);

// The clock. The system clock gives the local wall-clock time; tests install
// another for a scope.
using THorloge = std::function<TDateTime()>;
TDateTime Now();
TDateTime Date();
TDateTime Time();
int32_t CurrentYear();

class TPorteeHorloge {
public:
    explicit TPorteeHorloge(THorloge AHorloge);
    // A clock stopped at ADate.
    explicit TPorteeHorloge(TDateTime ADate);
    ~TPorteeHorloge();
    TPorteeHorloge(const TPorteeHorloge&) = delete;
    TPorteeHorloge& operator=(const TPorteeHorloge&) = delete;

private:
    THorloge FPrecedente;
};

} // namespace vsm
