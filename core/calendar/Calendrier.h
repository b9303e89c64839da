#pragma once
// Date arithmetic of the school year: school weeks counted from the first day
// of the year, the thirteen month ranks a school year touches and the weeks
// of each, the default first day of a year, and the texts of days, months
// and school years.
//
// Day numbers are the integer part of a date-time (truncated). Two weekday
// numberings are in use: Sunday-first (1 = Sunday, 2 = Monday ... 7 =
// Saturday, the platform's) and Monday-first (ISO, 1 = Monday ... 7 = Sunday),
// each operation says which.

#include "platform/rtl/DateTime.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

using TypeJourSemaine = uint8_t; // 0..6
using TypeNombreJours = uint8_t; // 1..31
using TypeNombreMois = uint8_t;  // 1..13: month rank, 1 = the month of the first day
using TypeMoisExact = uint8_t;   // 1..12

class TMethodesCalendrier {
public:
    // Days of a calendar month (1..12); 0 for a month out of range.
    static TypeNombreJours NombreJours(uint16_t AAnnee, TypeNombreMois AMois);
    // The ISO week of ADate when ACalendaire; otherwise the school week
    // floor((day(ADate) - day(APremiereDate)) / 7) + 1, 0 or less before the year.
    static int32_t NumeroSemaine(TDateTime ADate, TDateTime APremiereDate, bool ACalendaire);
    // The school week and the day in it (0..6), both floored.
    static void DateEnSemaineEtJour(TDateTime ADate, TDateTime APremiereDate, int32_t& ASemaine, int32_t& AJour);
    // The date read with the regional settings; -1 when the text is not a date.
    static TDateTime ChaineEnDate(const QString& AChaine);
    // The nearest Monday (day number): Tuesday to Thursday go back, Friday to Sunday forward.
    static TDateTime LundiLePlusProche(TDateTime ADate);
    // The nearest day that is the weekday APremierJourSemaine (Sunday-first).
    static TDateTime PremierJourSemaineLePlusProche(int32_t APremierJourSemaine, TDateTime ADate);
    // The nearest day that ends a week beginning on APremierJourSemaine (Sunday-first).
    static TDateTime DernierJourSemaineLePlusProche(int32_t APremierJourSemaine, TDateTime ADate);
    // Weekday AJour (Monday-first) of the Monday-to-Sunday week of ALaDate, with its time of day.
    static TDateTime DateDuJourDeLaMemeSemaineQueDate(int32_t AJour, TDateTime ALaDate);
    // The Monday nearest to 1 September of the school year holding ADate (a
    // year starts in August): on or before it when 1 September is a Monday to
    // a Wednesday, after it otherwise.
    static TDateTime PremierJourAnneeScolaireParDefaut(TDateTime ADate);
    // "2012-2013" for any date of 2012.
    static QString StrAnneeScolaire(TDateTime ADate);
    static QString NumeroSemaineEnChaine(int32_t ANumeroSemaine, TDateTime APremiereDate, bool ACalendaire);
    // The short date of ADate + 7 x ANombreSemaines.
    static QString PlusXSemainesEnChaine(TDateTime ADate, int32_t ANombreSemaines);
    static TypeMoisExact NumeroDuMoisDeRang(TDateTime APremiereDate, TypeNombreMois ARangMois);
    // The 1st of the month of that rank, or the Monday on or before it. A rank
    // more than a year past the first day raises the date-encoding error.
    static TDateTime PremierJourDuMois(TDateTime APremiereDate, TypeNombreMois ARangMois, bool AChercherLundi);
    // APremiereDate + 7 x (ANumeroSemaine - 1) moved forward to the weekday AJourSemaine (Sunday-first).
    static TDateTime Date(int32_t ANumeroSemaine, int32_t AJourSemaine, TDateTime APremiereDate);
    static QString NumeroJourToStr(int32_t ANumeroJourSemaine, bool NomLong);
    // Replaces the two-digit month after the first blank by its name
    // ("12 09 2012" -> "12 septembre 2012"). A month that is not a number
    // raises the integer-conversion error.
    static void ConvertirLeMoisEnFrancais(QString& AChaineDate, bool AvecMoisLong, bool APremiereLettreMajuscule);
    static QString StrNumeroMoisEnFrancais(int32_t ANumeroDuMois, bool AvecMoisLong, bool APremiereLettreMajuscule);
    // The school weeks from the one holding the month's first day (at least
    // week 1) to the one holding its last day (at most 52 when ACorrigerHorsAnnee).
    static void CalculerSemainesDuMoisNumero(int32_t AMois, TDateTime APremiereDate, int32_t& ADebut, int32_t& AFin,
                                             bool ACorrigerHorsAnnee);
    // The month a school week belongs to (the one holding four or more of its
    // days) and that month's weeks, leaving out the edge weeks that hold three
    // days or fewer of it.
    static void CalculerSemainesEtMoisPourLaSemaineNumero(int32_t ANumeroSemaine, TDateTime APremiereDate,
                                                          int32_t& ADebut, int32_t& AFin, int32_t& AMois,
                                                          int32_t& ANumeroMois);
    // Year, calendar month, first and last day of the month rank AMoisRelatif.
    static void AnalyserMois(int32_t AMoisRelatif, TDateTime APremiereDate, int32_t& AAnnee, int32_t& AMois,
                             int32_t& APremierJour, int32_t& ADernierJour);
    static void AnalyserMois(int32_t AMoisRelatif, TDateTime APremiereDate, int32_t& AAnnee, int32_t& AMois);
    static int32_t GetNumeroMoisAbsolu(int32_t AMoisRelatif, TDateTime APremiereDate);
};

} // namespace vsm
