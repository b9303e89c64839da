#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vsm;

inline void PrintTo(const QString& ATexte, std::ostream* AFlux) { *AFlux << ATexte.toStdString(); }

namespace {

struct TDateConnue {
    int y, m, d;
    double serie;
    int jourSemaine; // 1 = Sunday
};

} // namespace

TEST(DateTime, EncodeDecodeKnownDates) {
    const TDateConnue cas[] = {
        {1899, 12, 30, 0, 7},       {1899, 12, 31, 1, 1},    {1900, 1, 1, 2, 2},     {1900, 3, 1, 61, 5},
        {1970, 1, 1, 25569, 5},     {2000, 2, 29, 36585, 3}, {2012, 9, 3, 41155, 2}, {1, 1, 1, -693593, 2},
        {9999, 12, 31, 2958465, 6}, {1899, 12, 29, -1, 6},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d);
        EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.serie);
        uint16_t y, m, d;
        DecodeDate(c.serie, y, m, d);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(m, c.m);
        EXPECT_EQ(d, c.d);
        EXPECT_EQ(DayOfWeek(c.serie), c.jourSemaine);
    }
}

TEST(DateTime, InvalidArgumentsRaiseOrAnswerFalse) {
    TDateTime d = 123;
    EXPECT_FALSE(TryEncodeDate(2013, 2, 29, d));
    EXPECT_FALSE(TryEncodeDate(0, 1, 1, d));
    EXPECT_FALSE(TryEncodeDate(2013, 13, 1, d));
    EXPECT_EQ(d, 123);
    try {
        EncodeDate(2013, 2, 30);
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Argument incorrect pour l'encodage de date"));
    }
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(10, 60, 0, 0), EConvertError);
    EXPECT_EQ(EncodeTime(12, 0, 0, 0), 0.5);
}

TEST(DateTime, TimeOfDayAndDatesBefore1899) {
    uint16_t h, n, s, z, y, m, d;
    DecodeDateTime(-1.25, y, m, d, h, n, s, z);
    EXPECT_EQ(y, 1899);
    EXPECT_EQ(m, 12);
    EXPECT_EQ(d, 29);
    EXPECT_EQ(h, 6);
    EXPECT_EQ(ComposeDateTime(-1, 0.25), -1.25);
    // A time a hair below midnight rounds to the next day, date and time together.
    DecodeDateTime(41155.0 - 1e-10, y, m, d, h, n, s, z);
    EXPECT_EQ(d, 3);
    EXPECT_EQ(h, 0);
    const TDateTime t = EncodeDateTime(2013, 3, 5, 14, 7, 9, 250);
    DecodeTime(t, h, n, s, z);
    EXPECT_EQ(h, 14);
    EXPECT_EQ(n, 7);
    EXPECT_EQ(s, 9);
    EXPECT_EQ(z, 250);
}

TEST(DateTime, OutOfRangeValuesDecodeToZero) {
    for (double v : {9.223372036854776e18, -1e9, std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::infinity()}) {
        uint16_t y = 1, m = 1, d = 1;
        DecodeDate(v, y, m, d);
        EXPECT_EQ(y + m + d, 0) << v;
        EXPECT_EQ(DayOfWeek(v), 0);
        EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy"), v), QStringLiteral("00/00/0000"));
    }
}

TEST(DateTime, IsoWeeks) {
    struct {
        int y, m, d, semaine, anneeSemaine;
    } cas[] = {{2012, 9, 3, 36, 2012},  {2013, 1, 1, 1, 2013},    {2010, 1, 3, 53, 2009},
               {2008, 12, 29, 1, 2009}, {2015, 12, 31, 53, 2015}, {2016, 1, 4, 1, 2016}};
    for (const auto& c : cas) {
        int32_t annee;
        EXPECT_EQ(WeekOfTheYear(EncodeDate(c.y, c.m, c.d), annee), c.semaine) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(annee, c.anneeSemaine);
    }
    EXPECT_EQ(WeeksInAYear(2015), 53);
    EXPECT_EQ(WeeksInAYear(2013), 52);
    EXPECT_EQ(EncodeDateWeek(2009, 1), EncodeDate(2008, 12, 29));
    EXPECT_EQ(EncodeDateWeek(2012, 36, 3), EncodeDate(2012, 9, 5));
    TDateTime d;
    EXPECT_FALSE(TryEncodeDateWeek(2013, 53, d));
    EXPECT_EQ(DayOfTheWeek(EncodeDate(2012, 9, 9)), 7);
    EXPECT_EQ(DayOfTheWeek(EncodeDate(2012, 9, 3)), 1);
}

TEST(DateTime, IncMonthClampsTheDayAndKeepsTheTime) {
    EXPECT_EQ(IncMonth(EncodeDate(2013, 1, 31)), EncodeDate(2013, 2, 28));
    EXPECT_EQ(IncMonth(EncodeDate(2012, 1, 31)), EncodeDate(2012, 2, 29));
    EXPECT_EQ(IncMonth(EncodeDate(2013, 3, 15), -3), EncodeDate(2012, 12, 15));
    EXPECT_EQ(IncMonth(EncodeDate(2013, 3, 15), 12), EncodeDate(2014, 3, 15));
    EXPECT_EQ(IncMonth(EncodeDate(2013, 3, 15) + 0.5, 1), EncodeDate(2013, 4, 15) + 0.5);
    EXPECT_THROW(IncMonth(EncodeDate(9999, 12, 1), 1), EConvertError);
}

TEST(DateTime, FormatDateTimePatterns) {
    const TDateTime t = EncodeDateTime(2013, 3, 5, 14, 7, 9, 45);
    struct {
        const char* format;
        const char16_t* attendu;
    } cas[] = {
        {"d/m/yy", u"5/3/13"},
        {"dd/mm/yyyy", u"05/03/2013"},
        {"ddd dddd", u"mar. mardi"},
        {"mmm mmmm", u"mars mars"},
        {"ddddd", u"05/03/2013"},
        {"dddddd", u"mardi 5 mars 2013"},
        {"hh:mm:ss", u"14:07:09"},
        {"h:n:s.z zzz", u"14:7:9.45 045"},
        {"hh:nn am/pm", u"02:07 pm"},
        {"h A/P", u"2 P"},
        {"c", u"05/03/2013 14:07:09"},
        {"t | tt", u"14:07 | 14:07:09"},
        {"'le' d \"mmmm\" yyyy", u"le 5 mmmm 2013"},
        {"dd-mm", u"05-03"},
        {"", u"05/03/2013 14:07:09"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.format), t), QString::fromUtf16(c.attendu)) << c.format;
    EXPECT_EQ(FormatDateTime(QStringLiteral("c"), EncodeDate(2012, 8, 1)), QStringLiteral("01/08/2012"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("mmmm"), EncodeDate(2012, 8, 1)), QStringLiteral("août"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("hh am/pm"), EncodeTime(0, 30, 0, 0)), QStringLiteral("12 am"));

    TFormatSettings autres;
    autres.DateSeparator = u'-';
    autres.TimeSeparator = u'.';
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm hh:nn"), t, autres), QStringLiteral("05-03 14.07"));
}

TEST(DateTime, ReadingDates) {
    const TPorteeHorloge horloge(EncodeDate(2013, 6, 15));
    struct {
        const char* texte;
        int y, m, d; // 0: refused
    } cas[] = {
        {"05/03/2013", 2013, 3, 5},
        {"5/3/2013", 2013, 3, 5},
        {" 5 / 3 / 2013 ", 2013, 3, 5},
        {"5/3/13", 2013, 3, 5},
        {"5/3/70", 1970, 3, 5},
        {"5/3/62", 2062, 3, 5},
        {"5/3", 2013, 3, 5},
        {"31/02/2013", 0, 0, 0},
        {"5.3.2013", 0, 0, 0},
        {"", 0, 0, 0},
        {"05/03/2013 x", 0, 0, 0},
        {"abc", 0, 0, 0},
    };
    for (const auto& c : cas) {
        TDateTime d = -7;
        const bool ok = TryStrToDate(QString::fromUtf8(c.texte), d);
        EXPECT_EQ(ok, c.y != 0) << c.texte;
        if (c.y != 0)
            EXPECT_EQ(d, EncodeDate(c.y, c.m, c.d)) << c.texte;
        else
            EXPECT_EQ(d, -7) << c.texte;
    }
    try {
        StrToDate(QStringLiteral("32/01/2013"));
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'32/01/2013' n'est pas une date correcte"));
    }
    TFormatSettings iso;
    iso.ShortDateFormat = QStringLiteral("yyyy-mm-dd");
    iso.DateSeparator = u'-';
    TDateTime d;
    ASSERT_TRUE(TryStrToDate(QStringLiteral("2013-03-05"), d, iso));
    EXPECT_EQ(d, EncodeDate(2013, 3, 5));
}

TEST(DateTime, ReadingTimesAndDateTimes) {
    TDateTime t;
    ASSERT_TRUE(TryStrToTime(QStringLiteral("10:30"), t));
    EXPECT_EQ(t, EncodeTime(10, 30, 0, 0));
    ASSERT_TRUE(TryStrToTime(QStringLiteral("10:30:15"), t));
    EXPECT_EQ(t, EncodeTime(10, 30, 15, 0));
    EXPECT_FALSE(TryStrToTime(QStringLiteral("24:00"), t));
    EXPECT_FALSE(TryStrToTime(QStringLiteral("10"), t));
    ASSERT_TRUE(TryStrToDateTime(QStringLiteral("05/03/2013 10:30"), t));
    EXPECT_EQ(t, EncodeDateTime(2013, 3, 5, 10, 30, 0, 0));
    ASSERT_TRUE(TryStrToDateTime(QStringLiteral("05/03/2013"), t));
    EXPECT_EQ(t, EncodeDate(2013, 3, 5));
    EXPECT_FALSE(TryStrToDateTime(QStringLiteral("05/03/2013 10h30"), t));
}

TEST(DateTime, InjectedClock) {
    const TDateTime fixe = EncodeDateTime(2012, 9, 3, 8, 15, 0, 0);
    {
        const TPorteeHorloge horloge(fixe);
        EXPECT_EQ(Now(), fixe);
        EXPECT_EQ(Date(), EncodeDate(2012, 9, 3));
        EXPECT_DOUBLE_EQ(Time(), EncodeTime(8, 15, 0, 0));
        EXPECT_EQ(CurrentYear(), 2012);
    }
    EXPECT_NE(Now(), fixe);
    EXPECT_GT(Now(), EncodeDate(2020, 1, 1));
}
