#pragma once
// Regional settings: separators, date and time formats, day and month names.
// French by default, whatever the machine's locale; tests may install others
// for a scope.

#include <QtCore/QChar>
#include <QtCore/QString>

namespace vsm {

struct TFormatSettings {
    QChar DecimalSeparator = u',';
    QChar ThousandSeparator = QChar(0x00A0); // no-break space
    QChar DateSeparator = u'/';
    QChar TimeSeparator = u':';
    QChar ListSeparator = u';';
    QString ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    QString LongDateFormat = QStringLiteral("dddd d mmmm yyyy");
    QString ShortTimeFormat = QStringLiteral("hh:nn");
    QString LongTimeFormat = QStringLiteral("hh:nn:ss");
    QString TimeAMString;
    QString TimePMString;
    QString CurrencyString = QStringLiteral("€");
    // Placement of the currency symbol, as the platform numbers them:
    // 3 = "1 €" for positive amounts, 8 = "-1 €" for negative ones.
    int CurrencyFormat = 3;
    int NegCurrFormat = 8;
    int CurrencyDecimals = 2;
    // Index 1..12 / 1..7 (Sunday first), as the platform numbers them; index 0 unused.
    QString ShortMonthNames[13];
    QString LongMonthNames[13];
    QString ShortDayNames[8];
    QString LongDayNames[8];
    int TwoDigitYearCenturyWindow = 50;

    TFormatSettings();
    // The French regional settings (the program's default).
    static TFormatSettings Francais();
};

// The settings in force.
const TFormatSettings& FormatSettings();

// Installs other settings until the end of the scope (tests, a user preference).
class TPorteeFormatSettings {
public:
    explicit TPorteeFormatSettings(const TFormatSettings& ASettings);
    ~TPorteeFormatSettings();
    TPorteeFormatSettings(const TPorteeFormatSettings&) = delete;
    TPorteeFormatSettings& operator=(const TPorteeFormatSettings&) = delete;

private:
    TFormatSettings FPrecedents;
};

} // namespace vsm
