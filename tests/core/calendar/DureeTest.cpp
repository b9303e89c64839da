#include "core/calendar/Duree.h"
#include "core/calendar/Times.h"
#include "core/meta/InfosGlobales.h"
#include "platform/rtl/Exceptions.h"

#include "TestsCalendrier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vsm;

namespace {
TypeDuree Minutes(double m) { return TypeDuree(m / 1440); }
TypeDuree Centiemes(double c) { return TypeDuree(c / 2400); }
} // namespace

TEST(Duree, TolerantComparisons) {
    EXPECT_TRUE(TypeDuree((0.1 + 0.2) / 24) == TypeDuree(0.3 / 24));
    EXPECT_FALSE(TypeDuree(1) == TypeDuree(1 + 1e-9));
    EXPECT_TRUE(TypeDuree(1) < 1 + 1e-9);
    EXPECT_TRUE(2.0 > TypeDuree(1));
    EXPECT_EQ(TypeDuree(1).ComparerAvec(TypeDuree(1 + 1e-13)), 0);
    EXPECT_EQ(TypeDuree(1).ComparerAvec(2.0), -1);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const TypeDuree a(nan), b(nan);
    EXPECT_EQ(ComparerDurees(&a, &b), 0) << "same bits";
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a.EstNAN());
    EXPECT_TRUE(TypeDuree(-std::numeric_limits<double>::infinity()).EstInfinie());
    const TypeDuree c(1), d(1 + 1e-13);
    EXPECT_EQ(ComparerDurees(&c, &d), 0);
    EXPECT_EQ(ComparateurDuType(&TypeInfoTypeDuree, 8), &ComparerDurees);
}

TEST(Duree, ArithmeticAndWholeQuotient) {
    EXPECT_EQ(TypeDuree::Div(Minutes(90), Minutes(30)), 3);
    EXPECT_EQ(TypeDuree::Div(TypeDuree(2.9999999999999996), TypeDuree(1)), 3);
    EXPECT_EQ(TypeDuree::Div(Minutes(90), TypeDuree(0)), 2147483647);
    EXPECT_EQ(TypeDuree::Div(Minutes(-90), Minutes(60)), -2);
    EXPECT_DOUBLE_EQ(Minutes(90) / Minutes(30), 3);
    EXPECT_EQ((Minutes(30) * 2.0).FValeur, Minutes(60).FValeur);
    EXPECT_EQ((-Minutes(30)).FValeur, -Minutes(30).FValeur);
    EXPECT_EQ(10.0 + TypeDuree(0.5), 10.5);
    TypeDuree t = Minutes(10);
    t.Inc(Minutes(5));
    t.Dec(Minutes(1));
    EXPECT_TRUE(t == Minutes(14));
}

TEST(Duree, Units) {
    EXPECT_EQ(DureeEnNombre(Minutes(90.5), 1440), 91);
    EXPECT_EQ(DureeEnNombre(Minutes(90.4), 1440), 90);
    EXPECT_EQ(DureeEnNombre(Minutes(-90.5), 1440), -90);
    EXPECT_DOUBLE_EQ(DureeEnNombreReel(Minutes(90), 1440), 90);
    EXPECT_EQ(DureeDepuisNombre(90, 1440).FValeur, Minutes(90).FValeur);
    EXPECT_EQ(DureeDepuisNombreReel(1.5, 24).FValeur, 1.5 / 24);
}

TEST(Duree, MinutesShownAsHundredths) {
    struct {
        double minutes, centiemes;
    } cas[] = {{0, 0}, {1, 2}, {2, 3}, {3, 5}, {61, 102}, {80, 133}, {-1, -2}, {600, 1000}};
    for (const auto& c : cas) {
        EXPECT_TRUE(AjusterMinutesEnCentiemes(Minutes(c.minutes)) == Centiemes(c.centiemes)) << c.minutes;
        EXPECT_EQ(DureeEnCentiemes(Minutes(c.minutes)), int32_t(c.centiemes)) << c.minutes;
        EXPECT_TRUE(AjusterCentiemesEnMinutes(Centiemes(c.centiemes)) == Minutes(c.minutes)) << c.centiemes;
    }
    EXPECT_EQ(AjusterCentiemesEnMinutes(Centiemes(2)).FValeur, Minutes(1).FValeur) << "exactly one minute";
    for (int m = 0; m < 600; ++m)
        EXPECT_EQ(DureeEnNombre(AjusterCentiemesEnMinutes(AjusterMinutesEnCentiemes(Minutes(m))), 1440), m);
    // Out of range and NaN pass unchanged.
    EXPECT_EQ(AjusterMinutesEnCentiemes(TypeDuree(1e6)).FValeur, 1e6);
    EXPECT_TRUE(AjusterCentiemesEnMinutes(TypeDuree(std::nan(""))).EstNAN());
}

using T = TCustomTime;

TEST(Times, HoursAndMinutesTexts) {
    EXPECT_EQ(T::MinuteToString(0), QStringLiteral("0h00"));
    EXPECT_EQ(T::MinuteToString(59), QStringLiteral("0h59"));
    EXPECT_EQ(T::MinuteToString(90), QStringLiteral("1h30"));
    EXPECT_EQ(T::MinuteToString(1500), QStringLiteral("25h00"));
    EXPECT_EQ(T::MinuteToString(-5), QStringLiteral("-0h05"));
    EXPECT_EQ(T::HeureEnChaine(350, false, true, QString()), QStringLiteral("3h30"));
    EXPECT_EQ(T::HeureEnChaine(350, true, true, QString()), QStringLiteral("3,50"));
    EXPECT_EQ(T::HeureEnChaine(350, false, false, QString()), QStringLiteral("330"));
    EXPECT_EQ(T::HeureEnChaine(1, false, true, QString()), QStringLiteral("0h01"));
    EXPECT_EQ(T::HeureEnChaine(-25, false, true, QString()), QStringLiteral("-0h15"));
    EXPECT_EQ(T::HeureEnChaine(199, false, true, QString()), QStringLiteral("1h59"));
    EXPECT_EQ(T::HeureEnChaine(150, false, true, QStringLiteral(":")), QStringLiteral("1:30"));
    EXPECT_EQ(T::CentihourToString(150, false), QStringLiteral("1,50"));
    EXPECT_EQ(T::CentihourToString(5, false), QStringLiteral("0,05"));
    EXPECT_EQ(T::CentihourToString(-150, true), QStringLiteral("-1,5"));
    EXPECT_EQ(T::CentihourToString(200, true), QStringLiteral("2"));
    EXPECT_EQ(T::CentihourToString(205, true), QStringLiteral("2,05"));
}

TEST(Times, ReadingMinutesAndHundredths) {
    struct {
        const char* texte;
        int minutes;
    } minutes[] = {{"1h30", 90}, {"1.30", 90}, {"90", 90}, {"-1h30", -90}, {"1h75", 135}, {"h30", 30}};
    for (const auto& c : minutes)
        EXPECT_EQ(T::StringToMinute(QString::fromUtf8(c.texte)), c.minutes) << c.texte;
    for (const char* faux : {"1h", "1h3x", "", "abc", "99999999h00"})
        EXPECT_THROW(T::StringToMinute(QString::fromUtf8(faux)), EConvertError) << faux;

    // "1,5" hours is one and a half hours, like "1,50".
    struct {
        const char* texte;
        int centiemes;
    } centiemes[] = {{"1,50", 150},  {"1,05", 105}, {"1,5", 150},   {"150", 150},
                     {"-1,5", -150}, {",25", 25},   {"1,505", 151}, {"1,504", 150}};
    for (const auto& c : centiemes)
        EXPECT_EQ(T::StringToCentihour(QString::fromUtf8(c.texte)), c.centiemes) << c.texte;
    for (const char* faux : {"1,", "1,x", "x,50", "1h30"})
        EXPECT_THROW(T::StringToCentihour(QString::fromUtf8(faux)), EConvertError) << faux;
}

TEST(Times, RoundingConversionsAgreeWithTheDurationMapping) {
    EXPECT_EQ(T::MinuteToCentihour(61), 102);
    EXPECT_EQ(T::CentihourToMinute(102), 61);
    EXPECT_EQ(T::MinuteToCentihour(-61), -102);
    for (int m = 0; m < 300; ++m) {
        EXPECT_EQ(T::MinuteToCentihour(m), DureeEnCentiemes(Minutes(m))) << m;
        EXPECT_EQ(T::CentihourToMinute(T::MinuteToCentihour(m)), m) << m;
    }
}

TEST(Times, HourFields) {
    struct {
        const char* avant;
        bool valide;
        const char* apres;
    } cas[] = {
        {" 9h  ", true, " 9h00"},  {"9 h30", true, " 9h30"},  {"23h59", true, "23h59"},  {"24h00", false, "24h00"},
        {"23h60", false, "23h60"}, {"     ", false, "     "}, {"12x30", false, "12x30"}, {"  h 5", true, " 0h05"},
        {"12H30", true, "12H30"},  {"1h", false, "1h"},       {"", false, ""},
    };
    for (const auto& c : cas) {
        QString texte = QString::fromUtf8(c.avant);
        EXPECT_EQ(T::ValideTime(texte), c.valide) << c.avant;
        EXPECT_EQ(texte, QString::fromUtf8(c.apres)) << c.avant;
    }
    QString vide = QStringLiteral("  h  ");
    EXPECT_TRUE(T::EmptyTime(vide));
    EXPECT_TRUE(vide.isEmpty());
    QString court = QStringLiteral(" ");
    EXPECT_FALSE(T::EmptyTime(court));
    EXPECT_EQ(court, QStringLiteral(" "));
}

TEST(Times, EncodingTimes) {
    EXPECT_DOUBLE_EQ(T::MinutesEnDateTime(90), 1.5 / 24);
    EXPECT_EQ(T::EncoderHeures(24, 0), 1.0);
    // Hours past 23 keep their minutes instead of collapsing to one day.
    EXPECT_DOUBLE_EQ(T::EncoderHeures(24, 30), 1.0 + 30.0 / 1440);
    EXPECT_DOUBLE_EQ(T::MinutesEnDateTime(1500), 1500.0 / 1440);
    EXPECT_DOUBLE_EQ(T::MinutesEnDateTime(-90), -1.5 / 24);
    EXPECT_THROW(T::EncoderHeures(10, 60), EConvertError);
    EXPECT_EQ(T::DateTimeEnMinutes(EncodeDateTime(2012, 9, 3, 10, 30, 59, 0)), 630);
    const TPorteeHorloge horloge(EncodeDate(2013, 1, 1) + 0.25);
    EXPECT_EQ(Times::TUtilitaireDate::DateTimeExecution(std::numeric_limits<double>::infinity()),
              EncodeDate(2013, 1, 1) + 0.25);
    EXPECT_EQ(Times::TUtilitaireDate::DateTimeExecution(-std::numeric_limits<double>::infinity()),
              EncodeDate(2013, 1, 1) + 0.25);
    EXPECT_EQ(Times::TUtilitaireDate::DateTimeExecution(0.5), 0.5);
}
