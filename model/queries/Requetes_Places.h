#pragma once
// The arithmetic of the places of the week grid: conversions between places,
// dates and times, open days and half-days, steps to the next or previous
// open place or day, counts of open places and half-days.
//
// With P the places of a day, four forms of place are in use:
// - the place of the day, 0 to P - 1;
// - the place of the open week, as courses store it: the open day of rank r
//   holds r x P to r x P + P - 1, and the open-week count means not placed;
// - the place of the seven-day week: grid column c holds c x P to c x P + P - 1;
// - the year place: whole days since the calendar's first day x P, plus the
//   place of the day; its week is place div (7 x P) + 1.
// A place of the day at or past the morning's places is in the afternoon.

#include "core/calendar/ListeIntervalDateTime.h"
#include "core/containers/ListeString.h"
#include "store/xi/BaseXi.h"

namespace vsm {

class TParametresAnnee;
class TParametresGrille;
class TParametresLibelle;
class TXiJourFerie;
struct TypeDomaine;

class TRequetesPlaces : public TRequetesXi {
public:
    TRequetesPlaces(TBaseXi* ABase, TXiJourFerie* AXiJourFerie, TParametresGrille& AParametresGrille,
                    TParametresAnnee& AParametresAnnee, TParametresLibelle& AParametresLibelle);

    // --- Conversions
    // The year place of the first slot of the date's day.
    uint32_t GetPlaceDeDate(TDateTime ADate);
    TDateTime GetDateDePlace(uint32_t APlace);
    uint32_t GetPlaceAnnee(uint32_t APlaceOuvree, int32_t ASemaine);
    // The open-week place of a year place, with its week and whether its day is open.
    uint32_t DecomposerPlaceAnnee(uint32_t APlace, int32_t& ASemaine, bool& AOuvert);
    int32_t NumeroSemaineDePlace(uint32_t APlace);
    // The open-week count, and AOuvert false, for a place on a closed column.
    uint32_t PlaceSemaineVersPlaceOuvree(uint32_t APlaceSemaine, bool& AOuvert);
    uint32_t PlaceOuvreeVersPlaceSemaine(uint32_t APlaceOuvree);
    TDateTime GetDateDePlaceEnSemaine(uint32_t APlaceOuvree, int32_t ASemaine);
    int32_t IndiceJourDeDate(TDateTime ADate);
    // The grid column of the open day of rank APlaceOuvree div P (the number
    // of open days when there is none), and that rank.
    int32_t IndiceJourDePlaceOuvree(uint32_t APlaceOuvree, int32_t& ARang);
    // The place of the day holding that time; 0 before the first slot, the
    // last place at or after the last slot's end; 0xFFFFFFFF when the slot
    // times are not increasing and none matches.
    uint32_t GetPlaceDeHeure(TDateTime AHeure);
    uint32_t GetPlaceDeDateHeure(TDateTime ADateHeure);
    // The date of the place plus the start time of its slot (its end time
    // with AFin).
    TDateTime GetDateHeureDePlace(uint32_t APlace, bool AFin);
    // The place moved by ADecalage places without leaving its day (with AFin,
    // one place before the day's first is allowed).
    uint32_t DecalerPlaceDansJour(uint32_t APlace, int32_t ADecalage, bool AFin);
    uint32_t PremierePlaceDemiJournee(uint32_t APlace);
    bool EstPlaceApresMidi(uint32_t APlace);
    bool EstApresMidi(uint32_t APlace);

    // --- Open days and half-days
    // In the school year, on an open column and, with AAvecFeries, not in a
    // public holiday.
    bool EstJourOuvre(bool AAvecFeries, TDateTime ADate);
    bool EstPlaceDeJourOuvre(uint32_t APlace, bool AAvecFeries);
    // ADemiJournee 0 is the morning, 1 the afternoon.
    bool EstDemiJourneeOuvree(uint8_t ADemiJournee, bool AAvecFeries, TDateTime ADate);
    // A free half-day of an open day of the school year (holidays not considered).
    bool EstDemiJourneeLibre(uint32_t APlace);
    bool EstDemiJourneeLibreDePlace(uint32_t APlaceOuvree);
    bool EstPlaceOuvree(uint32_t APlace);
    bool EstPlaceDeDemiJourneeLibre(uint32_t APlace);

    // --- Steps and counts
    // The next open place after APlace (an open place of an open half-day
    // with AParDemiJournee); at or past the school year's last place when there is none.
    uint32_t PlaceOuvreeSuivante(uint32_t APlace, bool AParDemiJournee, bool AAvecFeries);
    // The previous one; below the school year's first place (0 at the least)
    // when there is none.
    uint32_t PlaceOuvreePrecedente(uint32_t APlace, bool AParDemiJournee, bool AAvecFeries);
    uint32_t PlaceOuvreeOuSuivante(uint32_t APlace, bool AAvecFeries);
    uint32_t PlaceOuvreeOuPrecedente(uint32_t APlace, bool AAvecFeries);
    uint32_t PlaceTravailleeOuSuivante(uint32_t APlace);
    uint32_t PlaceTravailleeOuPrecedente(uint32_t APlace);
    int32_t NombrePlacesTravaillees(uint32_t APremiere, uint32_t ADerniere);
    int32_t NombrePlacesDeJoursOuvres(uint32_t APremiere, uint32_t ADerniere, bool AAvecFeries);
    int32_t NombreDemiJourneesOuvrees(bool AAvecFeries, TDateTime ADateDebut, TDateTime ADateFin);
    // The open-week places and weeks of the first and last places of the
    // range that fall on open columns; false when either is missing.
    bool DecomposerIntervallePlaces(uint32_t APremiere, uint32_t ADerniere, uint32_t& APlacePremiere,
                                    int32_t& ASemainePremiere, uint32_t& APlaceDerniere, int32_t& ASemaineDerniere);
    // The weeks of ADomaine in which the place falls outside the school year
    // or in a public holiday.
    void GetDomaineJoursNonOuvres(uint32_t APlaceOuvree, const TypeDomaine& ADomaine, TypeDomaine& AResultat);

    // --- School days near a date
    // The date's day when it is a school day (or 0); otherwise the nearest
    // school day within the bounds (the school year when ABorneInf is 0),
    // backwards first with AEnArriere, with the reason in AMessage when asked.
    TDateTime JourOuvreProche(bool AEnArriere, bool AAvecMessage, TDateTime ADate, QString& AMessage,
                              TDateTime ABorneInf, TDateTime ABorneSup);
    TDateTime GetJourOuvreProche(bool AEnArriere, TDateTime ADate, TDateTime ABorneInf, TDateTime ABorneSup);
    TDateTime AjouterJoursOuvres(int32_t ANombre, TDateTime ADate);
    TDateTime RetrancherJoursOuvres(int32_t ANombre, TDateTime ADate);
    // The months of the school year up to the date's, each with its first and
    // last school day (a school day is kept as it is, even after the date).
    bool GetMoisDeLAnnee(TypeListeString& ANoms, TypeListeIntervalDatetime& AIntervalles, TDateTime ADate);

private:
    // Places of a day; 1 for a grid without places, so that no division fails.
    int64_t P() const;
    int64_t PlacesSeptJours() const { return 7 * P(); }
    int64_t PlacesSemaineOuvree() const;
    uint32_t PlacesMatin() const;
    bool EstColonneOuverte(int32_t AColonne) const;
    // The open columns before a column.
    int32_t RangColonne(int32_t AColonne) const;
    // The column of the open day of that rank; -1 when none.
    int32_t ColonneDuRang(int32_t ARang) const;
    bool EstLibre(uint8_t ADemiJournee, int32_t ARang) const;
    bool EstDansAnnee(TDateTime ADate) const;
    bool EstFerie(TDateTime ADate);
    TDateTime DateDePlace(int64_t APlace) const;
    int64_t PlaceDeDate(TDateTime ADate) const;
    // The year's places, first and last.
    int64_t PremierePlaceAnnee() const;
    int64_t DernierePlaceAnnee() const;

    TXiJourFerie* FXiJourFerie;
    TParametresGrille& FParametresGrille;
    TParametresAnnee& FParametresAnnee;
    TParametresLibelle& FParametresLibelle;
};

} // namespace vsm
