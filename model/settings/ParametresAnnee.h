#pragma once
// The school year of a base: its first and last day, the calendar of weeks
// derived from them and the week grid (week 1 starts on the grid's first day
// of the week on or before the first day; a year never spans more than 52
// weeks), the end dates of the official grading periods, the grading window,
// the alternating weeks (A and B) and the year's label.
//
// Week numbers count from the first day of the calendar:
// (days since DebutCalendrier) div 7 + 1. A date argument of 0 means today
// where an operation says so.

#include "core/calendar/Domaine.h"
#include "core/calendar/Type_ImpGrapheResultat.h"
#include "core/calendar/Type_IntervalDatetime.h"
#include "core/calendar/Type_PlaceEtDuree.h"
#include "model/settings/ParametresBaseAmb.h"

#include <QtCore/QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace vsm {

class TParametresGrille;

enum class TypePeriodeNotationOfficielle : uint8_t {
    PremierTrimestre,
    SecondTrimestre,
    TroisiemeTrimestre,
    PremierSemestre,
    SecondSemestre,
    PeriodeContinue
};
inline constexpr int cNbPeriodesNotationOfficielles = 6;

// The default dates of a new base: 1 September of the current year and the
// following 363 days, or, when the holidays file defines zone A, the first
// and last day of classes it gives (ADepuisVacances then true).
void DatesAnneeScolaireParDefaut(TDateTime& ADebut, TDateTime& AFin, bool& ADepuisVacances);

// The three frequency domains from the weeks left out: H = weeks 1 to 52 but
// those, then its weeks alternately in QZ1 and QZ2, QZ1 first.
TypeDomainesFrequences RepartirFrequences(const TypeDomaine& AExclues);
// Puts a week that is not left out in AFrequence (QZ1 or QZ2) and in H, out
// of the other one; with ARepercuter, the following weeks alternate from it.
void AffecterFrequenceSemaine(TypeDomainesFrequences& ADomaines, int32_t ASemaine, TypeFrequencePlace AFrequence,
                              const TypeDomaine& AExclues, bool ARepercuter);
// From the nearest earlier week that has a frequency (none counts as QZ2),
// the weeks after it up to 52, left-out weeks skipped, alternate.
void RealternerFrequences(TypeDomainesFrequences& ADomaines, int32_t ASemaine, const TypeDomaine& AExclues);

class TParametresAnnee : public TParametresBaseAmb {
public:
    enum : uint32_t {
        cIndexNombreSemaines = 1,
        cIndexDomaineFrequence = 2,
        cIndexCouleurFrequence = 3,
        cIndexFrequencesActives = 4,
        cIndexPremiereEtDerniereDate = 5,
        cIndexDateNotationDebut = 9,
        cIndexDateNotationFin = 10,
        cIndexAnneeScolaire = 11,
        cIndexDateFinPeriodeNotation = 12,
    };

    // AGrille: the base's grid, not owned; it must outlive this object.
    explicit TParametresAnnee(TParametresGrille* AGrille);
    ~TParametresAnnee() override;

    void Initialiser() override;
    void AppliquerModification(uint32_t AIndex, const TDictionnaireParametres& AParametres) override;

    // --- Values
    TParametresGrille* Grille() const { return FGrille; }
    const TypeDomainesFrequences& DomainesFrequences() const { return FDomainesFrequences; }
    const TypeDomaine& DomaineFrequence(TypeFrequencePlace AFrequence) const;
    int32_t CouleurFrequence(TypeFrequencePlace AFrequence) const;
    bool FrequencesActives() const { return FFrequencesActives; }
    TDateTime PremiereDate() const { return FPremiereDate; }
    TDateTime DerniereDate() const { return FDerniereDate; }
    uint32_t NombreSemaines() const { return FNombreSemaines; }
    TDateTime GetDateFinPeriodeNotation(TypePeriodeNotationOfficielle APeriode) const;
    TDateTime DateNotationDebut() const { return FDateNotationDebut; }
    TDateTime DateNotationFin() const { return FDateNotationFin; }
    const QString& AnneeScolaire() const { return FAnneeScolaire; }
    const TypeDomaine& DomaineAnnee() const { return FDomaineAnnee; }
    TDateTime DebutCalendrier() const { return FDebutCalendrier; }
    TDateTime FinCalendrier() const { return FFinCalendrier; }

    // --- Weeks and dates
    // 0 before the calendar, the last week's number after it; ADansAnnee only
    // for a date of the year inside the calendar.
    int32_t NumeroSemaineDeDate(TDateTime ADate, bool& ADansAnnee) const;
    int32_t NumeroSemaineDeDate(TDateTime ADate) const;
    int32_t NumeroSemaineAujourdhui() const;
    // 0 for week 0.
    TDateTime DateDebutSemaine(int32_t ANumeroSemaine) const;
    // The first and last day of a set of weeks, kept inside the year; both
    // the last day of the year for an empty set.
    void DatesDuDomaine(const TypeDomaine& ADomaine, TDateTime& ADebut, TDateTime& AFin) const;
    // One interval per run of consecutive weeks, merged where they touch.
    TIntervalDatetimeDynArray IntervallesDuDomaine(const TypeDomaine& ADomaine) const;
    TypeDomaine DomaineDepuisDates(TDateTime ADateDebut, TDateTime ADateFin) const;
    // The date (0: today) clamped into the year.
    TDateTime RamenerDansAnnee(TDateTime ADate) const;
    bool EstDansAnneeScolaire(TDateTime ADate) const;
    TDateTime DebutMoisDansAnnee(TDateTime ADate) const;
    TDateTime DebutTrimestreDeDate(TDateTime ADate) const;
    TDateTime DebutSemestreDeDate(TDateTime ADate) const;
    TDateTime DebutSemaineCourante() const;
    TDateTime FinSemaineCourante() const;
    TDateTime DebutSemainePrecedente() const;
    TDateTime FinSemainePrecedente() const;
    TDateTime DebutMoisCourant() const;
    TDateTime FinMoisCourant() const;
    // Short date texts of the first and last worked day of a week inside the
    // year; empty for week 0.
    void LibellesDatesSemaine(int32_t ANumeroSemaine, QString& ADu, QString& AAu) const;
    // The two texts joined by ASeparateur; empty for week 0.
    QString LibelleSemaine(int32_t ANumeroSemaine, const QString& ASeparateur) const;
    // "Septembre 2024", "Octobre 2024"... from the first to the last month of the year.
    QStringList ListeMoisAnnee() const;
    void ListeMoisAnnee(QStringList& AListe) const;
    int32_t AnneeDeDebut() const;
    // 1 for a week of QZ1, 2 of QZ2, 0 otherwise.
    int32_t FrequenceDeSemaine(int32_t ANumeroSemaine) const;

    // --- Setters
    void SetNombreSemaines(uint32_t AValeur);
    void SetDomaineFrequence(TypeFrequencePlace AFrequence, const TypeDomaine& ADomaine);
    void SetCouleurFrequence(TypeFrequencePlace AFrequence, int32_t ACouleur);
    void SetFrequencesActives(bool AValeur);
    // Acts when a date differs or AForcer is set: recomputes the calendar,
    // records the change, and publishes "DATESANNEESCOLAIRE" (argument: the
    // two dates, first then last) only when a date really changed.
    void SetPremiereEtDerniereDate(TDateTime APremiere, TDateTime ADerniere, bool AForcer = false);
    void SetDateNotationDebut(TDateTime AValeur);
    void SetDateNotationFin(TDateTime AValeur);
    void SetAnneeScolaire(const QString& AValeur);
    void SetDateFinPeriodeNotation(TypePeriodeNotationOfficielle APeriode, TDateTime ADate);

    // The calendar from the dates and the grid (see the header comment).
    void CalculerCalendrier();
    // The periods of a year of L days: trimesters end after L div 4 and 2 x
    // (L div 4) days, the first semester after L div 2, the rest on the last day.
    void CalculerDatesPeriodesNotation();

private:
    TParametresGrille* FGrille;
    TypeDomainesFrequences FDomainesFrequences;
    std::array<int32_t, 3> FCouleursFrequences{0, 3718890, 16763289};
    bool FFrequencesActives = true;
    TDateTime FPremiereDate = 0;
    TDateTime FDerniereDate = 0;
    uint32_t FNombreSemaines = 36;
    std::array<TDateTime, cNbPeriodesNotationOfficielles> FDateFinPeriodeNotation{};
    TDateTime FDateNotationDebut = 0;
    TDateTime FDateNotationFin = 0;
    QString FAnneeScolaire;
    TypeDomaine FDomaineAnnee;
    TDateTime FDebutCalendrier = 0;
    TDateTime FFinCalendrier = 0;
};

} // namespace vsm
