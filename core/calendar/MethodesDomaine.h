#pragma once
// Operations on week domains beyond the set itself: runs and fortnights,
// widening, conversions from dates and texts, week texts, and the French
// date-range texts of printouts ("du lundi 05 au vendredi 09 mars 2012").

#include "core/calendar/Domaine.h"

#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace vsm {

inline constexpr char16_t MethodesDomaine_RS_Semaine[] = u"semaine";
inline constexpr char16_t MethodesDomaine_RS_DomaineAu[] = u"au";
inline constexpr char16_t MethodesDomaine_RS_DomaineDu[] = u"du";
inline constexpr char16_t MethodesDomaine_RS_DomaineEntreLe[] = u"entre le";
inline constexpr char16_t MethodesDomaine_RS_DomaineEtLe[] = u"et le";
inline constexpr char16_t MethodesDomaine_RS_DomaineLe[] = u"le";

class TMethodesDomaine {
public:
    // One run of consecutive weeks (false for the empty domain).
    static bool EstContinu(const TypeDomaine& ADomaine);
    // Every week from the first to the last.
    static void RendreContinu(TypeDomaine& ADomaine);
    // Each chain of weeks two apart (3, 5, 7) becomes a full stretch (3..7).
    static void RemplirLesSemainesEnQuinzaine(TypeDomaine& ADomaine);
    static void SupprimerLesSemaines(uint32_t ADebut, uint32_t AFin, TypeDomaine& ADomaine);
    // (ADomaine xor AMasque) within weeks 1..52.
    static void InverserLesSemaines(TypeDomaine& ADomaine, const TypeDomaine& AMasque);
    // When ASemaine is in the domain, how many of weeks 1..ASemaine are;
    // otherwise how many of them are not.
    static uint32_t RangSemaine(uint32_t ASemaine, const TypeDomaine& ADomaine);
    // The stored words compared as signed 64-bit numbers.
    static bool PlusTardQue(const TypeDomaine& ADomaine1, const TypeDomaine& ADomaine2);
    static TypeDomaine PremieresSemaines(const TypeDomaine& ADomaine, int32_t ANombreSemaines);
    // Each run widened by the weeks before and after (within 1..52); true when the result differs.
    static bool Etendre(int32_t ANombreSemainesAvant, int32_t ANombreSemainesApres, const TypeDomaine& ADomaine,
                        TypeDomaine& ADomaineEtendu);
    // Whether the domain starts with single weeks two apart: {3, 5, 7, 10}
    // gives 3, 7, true. A domain starting with a longer run, or with a single
    // week not followed two weeks later, answers its first week twice and false.
    static void EstEnQuinzaine(const TypeDomaine& ADomaine, int32_t& ADebut, int32_t& AFin, bool& AEstEnQuinzaine);
    static int64_t DomaineEnInt64(const TypeDomaine& ADomaine);
    static TypeDomaine Int64EnDomaine(int64_t AValeur);
    // Bit (i - 1) for month rank i.
    static uint32_t TypeDomaineMensuelToCardinal(const TypeDomaineMensuel& AMois);
    static TypeDomaineMensuel CardinalToTypeDomaineMensuel(uint32_t AValeur);

    // The school week of ADate: empty before the year; past week 52 every
    // week with AOnRemplit, else empty; otherwise weeks 1..w (1..w - 1 without
    // ADateComprise) with AOnRemplit, else {w}.
    static TypeDomaine CreerDepuisDate(TDateTime ADate, TDateTime APremiereDate, bool AOnRemplit, bool ADateComprise);
    // Every week between the weeks of the two dates, both within 1..52 (else empty).
    static TypeDomaine CreerDepuisDates(TDateTime ADateDebut, TDateTime ADateFin, TDateTime APremiereDate);
    static TypeDomaine SemainesDuMois(uint8_t AMois, TDateTime APremiereDate);
    // 52 flags, any character but "0" present; a shorter text gives the empty domain.
    static TypeDomaine CreerDepuisString(const QString& AValeur);
    static QString ToStringWithoutBracket(const TypeDomaine& AValeur);
    // "[1..3,5]"; with ACalendaire the numbers are ISO weeks. An item that is
    // not a number gives the empty domain.
    static TypeDomaine CreerDepuisStrDomaine(const QString& AValeur, bool ACalendaire, TDateTime APremiereDate);
    static QString ToStrDomaine(const TypeDomaine& ADomaine, bool ACalendaire, TDateTime APremiereDate);
    // "semaine 5 - 8", "semaine 5".
    static QString ToStrSemaineDomaine(const TypeDomaine& ADomaine, TDateTime APremiereDate,
                                       bool AAvecSemainesCalendaires);
    // The bracketed list of the members 1..ANombreMembres of a bit set (bit n = member n).
    static QString TraceDebug(std::span<const uint8_t> AEnsemble, int32_t ANombreMembres);

    // Date-range texts. AFormatDate holds a keyword ("duau", "au", "entrele",
    // "tiret", "le") and a pattern of "j" (day name), "d", "m" and "y" or "fyy"
    // (the year only when the two years differ), e.g. "duau jjjj dd mmmm yyyy".
    static QString ToStrDate(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine, TDateTime ADateMin,
                             TDateTime ADateMax, int32_t AIndJourSemDeb, int32_t AIndJourSemFin,
                             const QString& AFormatDate);
    static QString ToStrDatePremiereSemaine(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                                            TDateTime ADateMin, int32_t AIndJourSemDeb, const QString& AFormatDate);
    static QString ToStrDates(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine, TDateTime ADateMin,
                              TDateTime ADateMax, int32_t AIndJourSemDeb, int32_t AIndJourSemFin,
                              const QString& AFormatDate);
    static QString ToStrDatesAvecSeparateur(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                                            TDateTime ADateMin, TDateTime ADateMax, int32_t AIndJourSemDeb,
                                            int32_t AIndJourSemFin, const QString& AFormatDate,
                                            const QString& ASeparateur);
};

} // namespace vsm
