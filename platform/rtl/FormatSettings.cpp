#include "platform/rtl/FormatSettings.h"

namespace vsm {

namespace {
TFormatSettings& Courants() {
    static TFormatSettings settings;
    return settings;
}
} // namespace

TFormatSettings::TFormatSettings() {
    static const char16_t* const moisCourts[] = {u"janv.", u"févr.", u"mars", u"avr.", u"mai", u"juin",
                                                 u"juil.", u"août", u"sept.", u"oct.", u"nov.", u"déc."};
    static const char16_t* const moisLongs[] = {u"janvier", u"février", u"mars",      u"avril",   u"mai",      u"juin",
                                                u"juillet", u"août",    u"septembre", u"octobre", u"novembre", u"décembre"};
    static const char16_t* const joursCourts[] = {u"dim.", u"lun.", u"mar.", u"mer.", u"jeu.", u"ven.", u"sam."};
    static const char16_t* const joursLongs[] = {u"dimanche", u"lundi",    u"mardi", u"mercredi",
                                                 u"jeudi",    u"vendredi", u"samedi"};
    for (int i = 0; i < 12; ++i) {
        ShortMonthNames[i + 1] = QString::fromUtf16(moisCourts[i]);
        LongMonthNames[i + 1] = QString::fromUtf16(moisLongs[i]);
    }
    for (int i = 0; i < 7; ++i) {
        ShortDayNames[i + 1] = QString::fromUtf16(joursCourts[i]);
        LongDayNames[i + 1] = QString::fromUtf16(joursLongs[i]);
    }
}

TFormatSettings TFormatSettings::Francais() { return TFormatSettings(); }

const TFormatSettings& FormatSettings() { return Courants(); }

TPorteeFormatSettings::TPorteeFormatSettings(const TFormatSettings& ASettings) : FPrecedents(Courants()) {
    Courants() = ASettings;
}

TPorteeFormatSettings::~TPorteeFormatSettings() { Courants() = FPrecedents; }

} // namespace vsm
