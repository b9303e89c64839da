#pragma once
// The defaults that depend on the country of the base, and the grid record
// from which a new base takes its week grid. The country is fixed: France
// (code 0, "fr"), whose values are the only ones defined.

#include "core/calendar/Duree.h"
#include "core/calendar/Type_ArrayDemiJourOfTDateTime.h"

#include <QtCore/QString>

#include <array>
#include <cstdint>

namespace vsm {

// Worked-day flags by grid column (0 = the grid's first day of the week).
using TypeJoursOuvres = std::array<bool, 7>;
// Free half-days: [TypeDemiJournee][grid column].
using TypeDemiJoursLibres = std::array<std::array<bool, 7>, 2>;

// The weighted criteria of the timetable calculator.
enum class TypeGenreOptionCalcul : uint8_t {
    Esthetique,
    Regroupement,
    TrouProf,
    TrouClasse,
    DemiHeureStupide,
    JourneeLibre,
    VoeuRessource,
    VoeuCours,
    RegroupementMatiere,
    CoursImpair,
    TrouQuinzaine
};
inline constexpr int cNbGenresOptionCalcul = 11;
// A weight per criterion, indexed by TypeGenreOptionCalcul.
using TypeOptions = std::array<int32_t, cNbGenresOptionCalcul>;

struct TypeOptionsSecondairesEtalementCours {
    int32_t Valeur1 = 0;
    int32_t Valeur2 = 0;
    bool Actif = false;
};

struct TypeParametresSelonPays {
    uint32_t PlacesParSequenceDef = 0;
    uint32_t SequencesParJourDef = 0;
    bool RegrouperAutourDemiPensionDef = false;
    bool CompterTrousAutourDPProfDef = false;
    bool CompterTrousAutourDPClasseDef = false;
    bool EtalerCoursSurSemaineDef = false;
    TypeOptions OptionsCalculDef{};
    int32_t TailleNumeroNationalEleve = 0;
    TypeDuree QuotiteProfesseurParDefautDef;
    int32_t NombreSemainesParDefaut = 0;
    TypeDemiJoursLibres JoursLibresDef{};
    bool VerrouillageActifDef = false;
    int32_t NbSemainesT1 = 0;
    int32_t NbSemainesT2 = 0;
    int32_t NbSemainesS1 = 0;
    QString IndicatifTelephoniqueDef;
    TypeOptionsSecondairesEtalementCours OptionsSecondairesEtalementCours;
};

// The process-wide country code (0, France) and its two-letter code ("fr").
int32_t CodePays();
QString CodePaysISO();
// The defaults of the process's country.
const TypeParametresSelonPays& ParametresSelonPays();

// The grid from which a new base starts.
struct TypeParametresGrilleNouvelleBase {
    TypeJoursOuvres JoursOuvres{};
    uint32_t PremierJourSemaine = 0;
    uint32_t PlacesParSequence = 0;
    uint32_t SequencesParJour = 0;
    TypeDuree DureeSequence;

    // The country's grid: its sequences and places, one-hour sequences, weeks
    // starting on Monday (2), columns 0 to 5 worked.
    void InitSelonPays();
};

} // namespace vsm
