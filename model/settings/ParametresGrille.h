#pragma once
// The week grid of a school base: which days are worked, the first day of
// the grid's week, how a day is cut into sequences (hours) and places (the
// smallest time slot), the midday break and the four canteen services, the
// free half-days and the inter-class breaks, with the day, date and place
// arithmetic that every date and time computation of the base goes through.
//
// Two day numberings: the day of the week (1 = Sunday ... 7 = Saturday) and
// the grid column (0 to 6, column 0 = the grid's first day). Places count from
// 0 within a day; a place of the week is column x places per day + place.
//
// A new object holds the grid of a new French base (ten one-hour sequences of
// two places, Monday to Saturday worked), so that it can be read before any
// base fills it.

#include "core/calendar/Duree.h"
#include "core/calendar/Type_ImpGrapheResultat.h"
#include "model/settings/ParametresBaseAmb.h"
#include "model/settings/ParametresSelonPays.h"

#include <array>
#include <cstdint>

namespace vsm {

// The inter-class breaks: 1 in the first half-day, 2 in the second.
using TypeInterClasseDemiJournee = uint8_t;
// The canteen services 0 to 3.
using TServicesDP = uint8_t;
inline constexpr int cNbServicesDP = 4;

// One cell per week 1..52 and grid column 0..6 (Valeurs[week - 1][column]).
struct TypeRemplissage {
    std::array<std::array<uint32_t, 7>, 52> Valeurs{};
    bool operator==(const TypeRemplissage&) const = default;
};
using TypeTableauRemplissage = std::array<TypeRemplissage, cNbServicesDP>;

struct TypeServiceDemiPension {
    uint32_t DebutService = 0; // first place
    uint32_t FinService = 0;
    uint32_t Effectif = 0; // capacity
    TypeRemplissage Remplissage;
    bool Actif = false;
};

class TParametresGrille : public TParametresBaseAmb {
public:
    static constexpr int32_t NombreColonnes = 7;
    using TypeJoursOuvres = vsm::TypeJoursOuvres;

    // Modification indexes of the recorded changes.
    enum : uint32_t {
        cIndexPlacesParSequence = 0,
        cIndexSequencesParJour = 1,
        cIndexDureeSequence = 2,
        cIndexPremierJourSemaine = 4,
        cIndexRemplissage = 9,
        cIndexServiceActif = 10,
        cIndexDesactiverServices = 11,
        cIndexEffectifService = 12,
        cIndexBornesService = 13,
        cIndexDemiPension = 14,
        cIndexDemiPensionActivation = 15,
        cIndexJourneeContinue = 16,
        cIndexJoursConcernesDemiPension = 17,
        cIndexInterClasseActive = 18,
        cIndexInterClassePlace = 19,
        cIndexJoursLibres = 20,
        cIndexAvecHeuresPleinesApresMidi = 21,
        cIndexGrilleImposeeparTEV = 22,
        cIndexJoursOuvres = 23,
        cIndexPlaceDemiJourneeAbsence = 24,
    };

    TParametresGrille();
    ~TParametresGrille() override;

    // The grid of a new base from the country's record.
    void Initialiser() override;
    // The grid of a new base from that record: its sequences, places, first
    // day and worked days, canteen days on the first worked columns, the midday
    // break computed (a day too short for it becomes continuous), no
    // inter-class break, the country's free half-days.
    void InitialiserDepuis(const TypeParametresGrilleNouvelleBase& AParametres);
    void AppliquerModification(uint32_t AIndex, const TDictionnaireParametres& AParametres) override;

    // --- Values
    uint32_t PlacesParSequence() const { return FPlacesParSequence; }
    uint32_t SequencesParJour() const { return FSequencesParJour; }
    TypeDuree DureeSequence() const { return FDureeSequence; }
    uint32_t PremierJourSemaine() const { return FPremierJourSemaine; }
    const TypeJoursOuvres& JoursOuvresParColonne() const { return FJoursOuvres; }
    // The worked columns as a set: bit i for column i.
    TypeJoursSemaine JoursOuvres() const;
    // Whether a column is worked; false outside 0..6.
    bool EstColonneOuvree(int32_t AColonne) const;
    bool DemiPensionActivation() const { return FDemiPensionActivation; }
    bool DemiPensionActivationRepartition() const { return FDemiPensionActivationRepartition; }
    uint32_t DemiPensionDebut() const { return FDemiPensionDebut; }
    uint32_t DemiPensionFin() const { return FDemiPensionFin; }
    // AService 0..3.
    const TypeServiceDemiPension& ServiceDemiPension(TServicesDP AService) const;
    bool JourneeContinue() const { return FJourneeContinue; }
    const TypeJoursOuvres& JoursConcernesDemiPension() const { return FJoursConcernesDemiPension; }
    // AInterClasse 1 or 2 (false and 255 otherwise).
    bool InterClasseActive(TypeInterClasseDemiJournee AInterClasse) const;
    uint8_t InterClassePlace(TypeInterClasseDemiJournee AInterClasse) const;
    const TypeDemiJoursLibres& JoursLibres() const { return FJoursLibres; }
    bool EstDemiJourLibre(TypeDemiJournee ADemiJournee, int32_t AColonne) const;
    bool AvecHeuresPleinesApresMidi() const { return FAvecHeuresPleinesApresMidi; }
    bool GrilleImposeeparTEV() const { return FGrilleImposeeparTEV; }
    uint32_t PlaceDemiJourneeAbsence() const { return FPlaceDemiJourneeAbsence; }

    // --- Derived values (CalculerDerives)
    uint32_t NombreJoursOuvres() const { return FNombreJoursOuvres; }
    uint32_t PlacesParJour() const { return FPlacesParJour; }
    int32_t DernierePlaceJour() const { return FDernierePlaceJour; }
    TypeDuree DureePlace() const { return FDureePlace; }
    int32_t DernierIndiceJourOuvre() const { return FDernierIndiceJourOuvre; }
    uint32_t PlacesParSemaine() const { return FPlacesParSemaine; }
    int32_t DernierePlaceSemaine() const { return FDernierePlaceSemaine; }
    uint32_t IndiceMotDernierePlace() const { return FIndiceMotDernierePlace; }
    uint32_t NombreMotsSemaine() const { return FNombreMotsSemaine; }
    int32_t DureeSequenceMinutes() const { return FDureeSequenceMinutes; }
    int32_t DureePlaceMinutes() const { return FDureePlaceMinutes; }
    uint32_t PlacesSeptJours() const { return FPlacesSeptJours; }

    // --- Days and dates
    int32_t JourSemaineVersIndiceJour(int32_t AJourSemaine) const;
    int32_t IndiceJourVersJourSemaine(int32_t AIndiceJour) const;
    int32_t IndiceJourDeDate(TDateTime ADate) const;
    // The column of a day given with Monday = 0.
    int32_t ColonneDeJourLundi(int32_t AJour) const;
    bool EstJourOuvre(TDateTime ADate) const;
    // The column less the non-worked columns among 1 to it (column 0 always counts).
    int32_t RangJourOuvre(int32_t AIndiceJour) const;
    int32_t RangJourOuvreDeDate(TDateTime ADate) const;
    // The column of the worked day of rank ARang (from 0); ARang itself when
    // fewer days are worked.
    int32_t IndiceJourDuRangOuvre(int32_t ARang) const;
    int32_t JourSemaineDuRangOuvre(int32_t ARang) const;
    // The last worked column, -1 when no day is worked.
    int32_t DernierJourOuvre() const;
    // ANombre times: one day on, then on past the days that are not worked.
    // With no worked day at all, simply ANombre days on.
    TDateTime AjouterJoursOuvres(TDateTime ADate, int32_t ANombre) const;
    // Back to the grid's first day of the week / on to its last day (whole days).
    TDateTime DebutSemaine(TDateTime ADate) const;
    TDateTime FinSemaine(TDateTime ADate) const;
    // Worked days from the start to the end, both included; 0 when the start is after the end.
    int32_t NombreJoursOuvresEntre(TDateTime ADateDebut, TDateTime ADateFin) const;
    QString GetStrJour(int32_t AIndiceJour, bool ANomLong) const;

    // --- Places
    TypeDuree DureeNombrePlaces(int32_t ANombre) const { return FDureePlace * double(ANombre); }
    // Whole places in the duration; 2147483647 when places have no length.
    int32_t NombrePlacesDeDuree(TypeDuree ADuree) const;
    bool EstPlaceDemiJourneeLibre(uint32_t APlaceSemaine) const;
    bool EstPlaceLibreDemiPension(uint32_t APlaceSemaine) const;
    // Bit i for a canteen column i among the worked-day count.
    uint8_t JoursDemiPensionEnEnsemble() const;

    // --- Setters (each records its index; see the table of indexes)
    void SetPlacesParSequence(uint32_t AValeur);
    void SetSequencesParJour(uint32_t AValeur);
    void SetDureeSequence(TypeDuree AValeur);
    void SetPremierJourSemaine(uint32_t AValeur);
    // Records the changed columns only ("JO0".."JO6") and publishes
    // "JOURSOUVRES" with the seven flags when one changed.
    void SetJoursOuvres(const TypeJoursOuvres& AJours);
    void SetDemiPensionActivation(bool AActivation, bool ARepartition);
    void SetDemiPension(uint32_t ADebut, uint32_t AFin);
    void SetBornesService(TServicesDP AService, uint32_t ADebut, uint32_t AFin);
    void SetEffectifService(TServicesDP AService, uint32_t AEffectif);
    void SetServiceActif(TServicesDP AService, bool AActif);
    // One recorded change per cell; ASemaine 1..52, AColonne 0..6.
    void SetRemplissage(TServicesDP AService, int32_t ASemaine, int32_t AColonne, uint32_t AValeur);
    void SetRemplissageService(TServicesDP AService, const TypeRemplissage& ARemplissage);
    // Services ANumero to 3 become inactive; recorded only when one was active.
    void DesactiverServicesDepuis(uint32_t ANumero);
    // Recomputes the midday break without switching the day to continuous.
    void SetJourneeContinue(bool AValeur);
    void SetJourConcerneDemiPension(int32_t AColonne, bool AValeur);
    void SetInterClasseActive(TypeInterClasseDemiJournee AInterClasse, bool AValeur);
    void SetInterClassePlace(TypeInterClasseDemiJournee AInterClasse, uint8_t APlace);
    void SetJourLibre(TypeDemiJournee ADemiJournee, int32_t AColonne, bool AValeur);
    void SetAvecHeuresPleinesApresMidi(bool AValeur);
    void SetGrilleImposeeparTEV(bool AValeur);
    void SetPlaceDemiJourneeAbsence(uint32_t AValeur);

    // The midday break: one sequence starting after four hours of classes; a
    // day too short for it becomes continuous when AAutoriserJourneeContinue,
    // else the break is its last sequence. Resets the canteen services.
    void CalculerDemiPension(bool AAutoriserJourneeContinue);
    void CalculerDerives();

private:
    uint32_t FPlacesParSequence = 0;
    uint32_t FSequencesParJour = 0;
    TypeDuree FDureeSequence;
    uint32_t FPremierJourSemaine = 2;
    TypeJoursOuvres FJoursOuvres{};
    bool FDemiPensionActivation = false;
    bool FDemiPensionActivationRepartition = false;
    uint32_t FDemiPensionDebut = 0;
    uint32_t FDemiPensionFin = 0;
    std::array<TypeServiceDemiPension, cNbServicesDP> FServicesDemiPension{};
    bool FJourneeContinue = false;
    TypeJoursOuvres FJoursConcernesDemiPension{};
    std::array<bool, 2> FInterClasseActive{};
    std::array<uint8_t, 2> FInterClassePlace{255, 255};
    TypeDemiJoursLibres FJoursLibres{};
    bool FAvecHeuresPleinesApresMidi = false;
    bool FGrilleImposeeparTEV = false;
    uint32_t FPlaceDemiJourneeAbsence = 0;

    uint32_t FNombreJoursOuvres = 0;
    uint32_t FPlacesParJour = 0;
    int32_t FDernierePlaceJour = -1;
    TypeDuree FDureePlace;
    int32_t FDernierIndiceJourOuvre = -1;
    uint32_t FPlacesParSemaine = 0;
    int32_t FDernierePlaceSemaine = -1;
    uint32_t FIndiceMotDernierePlace = 0;
    uint32_t FNombreMotsSemaine = 0;
    int32_t FDureeSequenceMinutes = 0;
    int32_t FDureePlaceMinutes = 0;
    uint32_t FPlacesSeptJours = 0;
};

} // namespace vsm
