#include "core/calendar/Calendrier.h"
#include "platform/rtl/Exceptions.h"

#include "TestsCalendrier.h"

#include <gtest/gtest.h>

using namespace vsm;
using C = TMethodesCalendrier;

namespace {
const TDateTime Rentree2012 = EncodeDate(2012, 9, 3); // a Monday
TDateTime J(int y, int m, int d) { return EncodeDate(y, m, d); }
} // namespace

TEST(Calendrier, SchoolWeeksAroundTheFirstDay) {
    struct {
        TDateTime date;
        int semaine;
    } cas[] = {{J(2012, 9, 3), 1},  {J(2012, 9, 9), 1},   {J(2012, 9, 10), 2},        {J(2012, 9, 2), 0},
               {J(2012, 8, 27), 0}, {J(2012, 8, 26), -1}, {J(2013, 8, 26) + 0.75, 52}};
    for (const auto& c : cas)
        EXPECT_EQ(C::NumeroSemaine(c.date, Rentree2012, false), c.semaine) << c.semaine;
    EXPECT_EQ(C::NumeroSemaine(J(2012, 9, 3), Rentree2012, true), 36);
    int32_t semaine, jour;
    C::DateEnSemaineEtJour(J(2012, 9, 2), Rentree2012, semaine, jour);
    EXPECT_EQ(semaine, 0);
    EXPECT_EQ(jour, 6);
    C::DateEnSemaineEtJour(J(2012, 9, 12) + 0.5, Rentree2012, semaine, jour);
    EXPECT_EQ(semaine, 2);
    EXPECT_EQ(jour, 2);
}

TEST(Calendrier, DefaultFirstDayOfTheYear) {
    for (TDateTime d : {J(2012, 8, 1), J(2012, 11, 20), J(2013, 7, 31)})
        EXPECT_EQ(C::PremierJourAnneeScolaireParDefaut(d), Rentree2012) << d;
    EXPECT_EQ(C::PremierJourAnneeScolaireParDefaut(J(2015, 10, 1)), J(2015, 8, 31)); // 1 Sept a Tuesday
    EXPECT_EQ(C::PremierJourAnneeScolaireParDefaut(J(2014, 9, 30)), J(2014, 9, 1));  // a Monday
    EXPECT_EQ(C::PremierJourAnneeScolaireParDefaut(J(2010, 9, 30)), J(2010, 8, 30)); // a Wednesday
    EXPECT_EQ(C::PremierJourAnneeScolaireParDefaut(J(2016, 9, 30)), J(2016, 9, 5));  // a Thursday
}

TEST(Calendrier, NearestWeekdays) {
    const TDateTime jeudi = J(2012, 9, 6);
    EXPECT_EQ(C::LundiLePlusProche(jeudi + 0.5), jeudi - 3);
    EXPECT_EQ(C::LundiLePlusProche(jeudi + 1), jeudi + 4);
    EXPECT_EQ(C::LundiLePlusProche(J(2012, 9, 9)), J(2012, 9, 10));
    EXPECT_EQ(C::LundiLePlusProche(Rentree2012), Rentree2012);
    // Weeks beginning on a Sunday (1): the nearest Sunday, and the nearest Saturday ending one.
    EXPECT_EQ(C::PremierJourSemaineLePlusProche(1, jeudi), J(2012, 9, 9));
    EXPECT_EQ(C::DernierJourSemaineLePlusProche(1, jeudi), J(2012, 9, 8));
    EXPECT_EQ(C::DateDuJourDeLaMemeSemaineQueDate(1, J(2012, 9, 9) + 0.25), Rentree2012 + 0.25);
    EXPECT_EQ(C::DateDuJourDeLaMemeSemaineQueDate(7, Rentree2012), J(2012, 9, 9));
    // Week 2, Wednesday (4), and the first day's own weekday.
    EXPECT_EQ(C::Date(2, 4, Rentree2012), J(2012, 9, 12));
    EXPECT_EQ(C::Date(3, 2, Rentree2012 + 0.5), J(2012, 9, 17) + 0.5);
    EXPECT_EQ(C::Date(1, 1, Rentree2012), J(2012, 9, 9));
}

TEST(Calendrier, Texts) {
    EXPECT_EQ(C::StrAnneeScolaire(J(2012, 3, 1)), QStringLiteral("2012-2013"));
    EXPECT_EQ(C::StrAnneeScolaire(J(2012, 12, 31)), QStringLiteral("2012-2013"));
    EXPECT_EQ(C::NumeroSemaineEnChaine(5, Rentree2012, false), QStringLiteral("5"));
    EXPECT_EQ(C::NumeroSemaineEnChaine(5, Rentree2012, true), QStringLiteral("40"));
    EXPECT_EQ(C::PlusXSemainesEnChaine(Rentree2012, 2), QStringLiteral("17/09/2012"));
    EXPECT_EQ(C::NumeroJourToStr(2, true), QStringLiteral("lundi"));
    EXPECT_EQ(C::NumeroJourToStr(1, false), QStringLiteral("dim."));
    EXPECT_EQ(C::StrNumeroMoisEnFrancais(8, true, true), QStringLiteral("Août"));
    EXPECT_EQ(C::StrNumeroMoisEnFrancais(2, false, false), QStringLiteral("févr."));
    QString date = QStringLiteral("12 09 2012");
    C::ConvertirLeMoisEnFrancais(date, true, false);
    EXPECT_EQ(date, QStringLiteral("12 septembre 2012"));
    date = QStringLiteral("12 xx 2012");
    EXPECT_THROW(C::ConvertirLeMoisEnFrancais(date, true, false), EConvertError);
    EXPECT_EQ(C::ChaineEnDate(QStringLiteral("03/09/2012")), Rentree2012);
    EXPECT_EQ(C::ChaineEnDate(QStringLiteral("31/09/2012")), -1);
    EXPECT_EQ(C::ChaineEnDate(QString()), -1);
}

TEST(Calendrier, MonthRanks) {
    EXPECT_EQ(C::NombreJours(2012, 2), 29);
    EXPECT_EQ(C::NombreJours(1900, 2), 28);
    EXPECT_EQ(C::NumeroDuMoisDeRang(Rentree2012, 1), 9);
    EXPECT_EQ(C::NumeroDuMoisDeRang(Rentree2012, 5), 1);
    EXPECT_EQ(C::NumeroDuMoisDeRang(Rentree2012, 13), 9);
    EXPECT_EQ(C::PremierJourDuMois(Rentree2012, 2, false), J(2012, 10, 1));
    EXPECT_EQ(C::PremierJourDuMois(Rentree2012, 4, true), J(2012, 11, 26));
    EXPECT_EQ(C::PremierJourDuMois(Rentree2012, 5, false), J(2013, 1, 1));
    EXPECT_THROW(C::PremierJourDuMois(Rentree2012, 17, false), EConvertError);

    struct {
        int rang, annee, mois, premier, dernier;
    } analyses[] = {{1, 2012, 9, 3, 30}, {2, 2012, 10, 1, 31}, {6, 2013, 2, 1, 28}, {13, 2013, 9, 1, 2}};
    for (const auto& a : analyses) {
        int32_t annee, mois, premier, dernier;
        C::AnalyserMois(a.rang, Rentree2012, annee, mois, premier, dernier);
        EXPECT_EQ(annee, a.annee) << a.rang;
        EXPECT_EQ(mois, a.mois) << a.rang;
        EXPECT_EQ(premier, a.premier) << a.rang;
        EXPECT_EQ(dernier, a.dernier) << a.rang;
    }
    EXPECT_EQ(C::GetNumeroMoisAbsolu(4, Rentree2012), 12);
}

TEST(Calendrier, WeeksOfAMonthRank) {
    struct {
        int rang;
        bool corriger;
        int debut, fin;
    } cas[] = {{1, true, 1, 4},    {2, true, 5, 9},    {4, true, 13, 18},
               {12, true, 48, 52}, {13, true, 52, 52}, {13, false, 52, 57}};
    for (const auto& c : cas) {
        int32_t debut = 0, fin = 0;
        C::CalculerSemainesDuMoisNumero(c.rang, Rentree2012, debut, fin, c.corriger);
        EXPECT_EQ(debut, c.debut) << c.rang;
        EXPECT_EQ(fin, c.fin) << c.rang;
    }
    int32_t debut, fin;
    EXPECT_THROW(C::CalculerSemainesDuMoisNumero(17, Rentree2012, debut, fin, true), EConvertError);
}

TEST(Calendrier, MonthOfASchoolWeek) {
    struct {
        int semaine, mois, rang, debut, fin;
    } cas[] = {
        {1, 9, 1, 1, 4},     // September keeps its first week
        {5, 10, 2, 5, 8},    // week 9 holds only three days of October
        {9, 11, 3, 9, 13},   // four days of November
        {17, 12, 4, 14, 17}, // 1 December a Saturday, 31 December a Monday
        {18, 1, 5, 18, 22},  // January of the next calendar year
        {52, 8, 12, 48, 52},
    };
    for (const auto& c : cas) {
        int32_t debut = 0, fin = 0, mois = 0, rang = 0;
        C::CalculerSemainesEtMoisPourLaSemaineNumero(c.semaine, Rentree2012, debut, fin, mois, rang);
        EXPECT_EQ(mois, c.mois) << c.semaine;
        EXPECT_EQ(rang, c.rang) << c.semaine;
        EXPECT_EQ(debut, c.debut) << c.semaine;
        EXPECT_EQ(fin, c.fin) << c.semaine;
    }
}
