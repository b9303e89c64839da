#pragma once
// The grading periods as the screens, printouts and services of the gradebook
// see them: the period a date falls in for a grading kind, the official
// periods, labels, the dates a period covers for a class, and the
// process-wide calculation period against which averages, lists and printouts
// are computed, with the state it is built from.
//
// Everything works on the current base and saves and restores the cursor of
// every table it moves. Several routines rely on the official periods being
// the articles 1 to 6 (Trimestre 1, 2, 3, Semestre 1, 2, the year), as in
// every base the program makes.
// Main thread only: the state below is shared by every screen.

#include "core/calendar/Type_IntervalDatetime.h"
#include "model/settings/ParametresAnnee.h"
#include "model/tables/decl/PeriodesNotation.h"

#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace vsm {

class TBaseXiAmb;

// Class methods only.
class TPeriodeNotation {
public:
    TPeriodeNotation() = delete;

    // The period of that label in the current base (or in the open base
    // A_IBase): found in label order, and kept only when its label equals
    // ALibelle once both are trimmed, case and accents ignored; else 0.
    static uint32_t GetArticleNumero(const QString& ALibelle);
    static uint32_t GetArticleNumero(uint32_t A_IBase, const QString& ALibelle);
    // The official period holding ADate for the grading kind, found by its
    // label; 0 outside the school year (its last day is outside) and for
    // Aucun and Multiple.
    static uint32_t GetArticleNumero(TypeGenreNotation AGenreNotation, TDateTime ADate);
    // The same rule; PeriodeContinue outside the year and for kinds other
    // than trimesters and semesters.
    static TypePeriodeNotationOfficielle GetPeriodeOfficielle(TypeGenreNotation AGenreNotation, TDateTime ADate);
    static bool EstUnePeriodeNotationOfficielle(const TypePeriodeNotation& AArticle);
    // False when the article does not exist.
    static bool EstUnePeriodeNotationOfficielle(uint32_t ANumero);
    // Empty when the article does not exist.
    static QString StrLibelle(uint32_t ANumero);
    // 0 and the numbers above 6 match every kind; trimesters match 1 to 3,
    // semesters 4 and 5, the year 6; Aucun and Multiple match everything.
    static bool GenreNotationCorrespondALaPeriodeNotationNumero(TypeGenreNotation AGenreNotation,
                                                                uint32_t ANumeroPeriodeNotation);
};

// Class methods only.
class TUtilitairePeriodeNotation {
public:
    TUtilitairePeriodeNotation() = delete;

    // The period that the default-choice entry of the kind designates; 0 when none.
    static uint32_t ConvertChoixParNotationEnNumeroPeriode(TypeGenreNotation AGenreNotation);
    // The default-choice code (0 to 4) that designates the period.
    static uint32_t ConvertNumeroPeriodeEnChoixParNotation(uint32_t ANumeroPeriode);
};

// --- State of the calculation period

// The default choice of each grading kind: 0 none, 1 the whole year, 2 to 4
// the first to third period of the kind.
using TypeChoixParGenreNotation = std::array<uint8_t, cNbGenresNotation>;
inline constexpr TypeChoixParGenreNotation cChoixParGenreNotationParDefaut{0, 2, 2, 1, 0};

// The calculation period in force.
TypePeriodeNotationCalcul& PeriodeNotationCalcul();
TypeChoixNotation ChoixNotationCourant();
void SetChoixNotationCourant(TypeChoixNotation AChoix);
// The second copy of the choice and the flag that the choosing screens own.
TypeChoixNotation ChoixNotationCourantCopie();
void SetChoixNotationCourantCopie(TypeChoixNotation AChoix);
bool DrapeauChoixNotation();
void SetDrapeauChoixNotation(bool AValeur);
// Trimestrielle, Semestrielle or Annuelle.
TypeGenreNotation GenreNotationCourant();
void SetGenreNotationCourant(TypeGenreNotation AGenre);
uint32_t NumeroPeriodeNotationCourante();
void SetNumeroPeriodeNotationCourante(uint32_t ANumero);
// The default-choice table of the current base (made with the defaults).
TypeChoixParGenreNotation& ChoixParGenreNotation();
// The three colours of the period state (blue in the high byte).
const std::array<uint32_t, 3>& CouleursPeriodeNotation();

// Runs once a base is open, with ListePeriodesOfficiellesOuvertes: the first
// period of the list becomes the current one and its kind the current kind.
void InitialiserPeriodeNotationCourante(const std::vector<uint32_t>& APeriodes);
// One level: a second save overwrites the first.
void SauverPeriodeNotationCalcul();
void RestaurerPeriodeNotationCalcul();
void CalculerPeriodeNotationCalcul(TypePeriodeNotationCalcul& ACalcul);

// --- Routines of the current base

void LibellePeriode(uint32_t ANumeroPeriode, QString& ALibelle);
// Ranks 0 to 2 and 0 to 1; empty for any other rank.
void LibelleTrimestre(int32_t ARang, QString& ALibelle);
void LibelleSemestre(int32_t ARang, QString& ALibelle);
// Walks call ARappel(base, AData) with the period cursor on each period until
// it answers true, and answer its last answer (false when nothing was
// walked); the cursor comes back where it was. All periods in label order;
// the official periods in number order.
using TRappelParcoursBase = bool (*)(TBaseXiAmb* ABase, void* AData);
bool ParcourirPeriodesNotation(TRappelParcoursBase ARappel, void* AData);
bool ParcourirPeriodesNotationOfficielles(TRappelParcoursBase ARappel, void* AData);
// Callback of a walk over the classes: adds the grading kind of the class
// under the class cursor to the set of kinds at AData
// (TypeEnsembleGenreNotation); never stops the walk.
bool AjouterGenreNotationDeLaClasse(TBaseXiAmb* ABase, void* AData);
// The official periods of the kinds some class is graded by that at least
// one class with teaching services still has open, in rank order.
void ListePeriodesOfficiellesOuvertes(std::vector<uint32_t>& APeriodes);
uint32_t NumeroPeriodeParDefaut(TypeGenreNotation AGenreNotation);
uint32_t PremierePeriodeDuGenre(TypeGenreNotation AGenreNotation);
// Uses the cursors of the assessment table (between dates) and of the
// assessment-service links (by period).
bool PeriodeCorrespondALaPeriodeCalcul(uint32_t ANumeroPeriode, bool AStrict);
bool EstDernierePeriodeDuGenre(uint32_t ANumeroPeriode);
int32_t ComparerInfosPeriodeNotation(const TypePeriodeDeNotation& A, const TypePeriodeDeNotation& B);
int32_t ComparerPeriodeNotationCalcul(const TypePeriodeNotationCalcul& A, const TypePeriodeNotationCalcul& B);
// Whether the assessment under the assessment cursor belongs to the
// calculation period through one of its links. With a class (0 meaning the
// class of each link's service), only links of that class count, and only
// when the class has students on the assessment's day.
bool DevoirDansPeriodeCalcul(std::optional<uint32_t> ANumeroClasse = std::nullopt);
bool DevoirDansPeriodeCalculStricte(std::optional<uint32_t> ANumeroClasse = std::nullopt);
// For the class under the class cursor: 3, 2 or 1.
uint32_t NombrePeriodesDuGenreDeLaClasse();
uint32_t RangPeriodeDansSonGenre(uint32_t ANumeroPeriode);
void InfosPeriodeNotation(uint32_t ANumeroPeriode, TypePeriodeDeNotation& AInfos);
bool PeriodeAUneDateDebut(uint32_t ANumeroPeriode);
bool PeriodeAUneDateFin(uint32_t ANumeroPeriode);
// The days a period covers for a class (the whole year for a missing class).
void BornesPeriodePourClasse(uint32_t ANumeroPeriode, uint32_t ANumeroClasse, TDateTime& ADebut, TDateTime& AFin);
// A user period's own end; for an official period (or none), the closing
// date of the class's relation to it, else 0.
TDateTime DateFinPeriodePourClasse(uint32_t ANumeroClasse, uint32_t ANumeroPeriode);

// The latest day, today or earlier, on the week's first weekday of the
// timetable-grid settings of ABase.
TDateTime DebutDeSemaine(TBaseXiAmb* ABase);
// Today, brought into the school year: the first day before it, the last after it.
void JourCourantDansAnnee(TypeIntervalDateTime& AIntervalle);

} // namespace vsm
