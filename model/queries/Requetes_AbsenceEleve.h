#pragma once
// Student absences: the real end of an open absence, the raw and computed
// half-days of an absence within a window, its counted length by the
// school's settings, the share of its report-card half-days in a window, the
// totals per student with their filters, and whether two absences follow
// each other.
//
// An absence covers the year places PlaceDebut to PlaceFin, both included;
// 0xFFFFFFFF as PlaceFin marks an open absence, which runs up to the last
// open place before now. Raw counts are whole half-days; computed counts,
// counted lengths and the stored report-card half-days are hundredths of a
// half-day (200 is a full day). Windows are two places, both included.

#include "store/xi/BaseXi.h"

#include <array>

namespace vsm {

class TParametresAbsenceEleve;
class TParametresAnnee;
class TParametresGrille;
class TRequetesCoursDEleve;
class TRequetesDispense;
class TRequetesPlaces;
class TXiAbsenceEleve;
class TXiCours;
class TXiMotifAbsenceEleve;
struct TypeAbsenceEleve;

// Fourteen half-day closure flags: entry r for the morning and 7 + r for the
// afternoon of the worked day of rank r; a set flag closes that half-day.
using TypeFermeturesDemiJournees = std::array<bool, 14>;

inline constexpr uint32_t cPlaceFinAbsenceOuverte = 0xFFFFFFFFu;

class TRequetesAbsenceEleve : public TRequetesXi {
public:
    TRequetesAbsenceEleve(TBaseXi* ABase, TXiAbsenceEleve* AXiAbsenceEleve,
                          TXiMotifAbsenceEleve* AXiMotifAbsenceEleve, TXiCours* AXiCours,
                          TParametresAbsenceEleve* AParametresAbsenceEleve, TParametresGrille* AParametresGrille,
                          TParametresAnnee* AParametresAnnee, TRequetesCoursDEleve* ARequetesCoursDEleve,
                          TRequetesPlaces* ARequetesPlaces, TRequetesDispense* ARequetesDispense);

    // --- Real end
    // 0 for a missing absence.
    uint32_t PlaceFinReelle(uint32_t AAbsence);
    uint32_t PlaceFinReelleDe(const TypeAbsenceEleve& AAbsence);

    // --- Raw half-days
    uint32_t NombreDemiJourneesBrutes(uint32_t AAbsence, uint32_t ADebutFenetre, uint32_t AFinFenetre,
                                      const TypeFermeturesDemiJournees& AFermetures);
    uint32_t NombreDemiJourneesBrutesDansPeriode(uint32_t AAbsence, uint32_t ADebutFenetre, uint32_t AFinFenetre);
    uint32_t NombreDemiJourneesBrutesAvecFermetures(uint32_t AAbsence, const TypeFermeturesDemiJournees& AFermetures);
    uint32_t NombreDemiJourneesBrutesTotal(uint32_t AAbsence);

    // --- Computed half-days, in hundredths
    int32_t DemiJourneesCalculees(uint32_t AAbsence, uint32_t ADebutFenetre, uint32_t AFinFenetre,
                                  const TypeFermeturesDemiJournees& AFermetures);
    int32_t DemiJourneesCalculeesTotal(uint32_t AAbsence);
    int32_t DemiJourneesCalculeesAvecFermetures(uint32_t AAbsence, const TypeFermeturesDemiJournees& AFermetures);
    int32_t DemiJourneesCalculeesDansPeriode(uint32_t AAbsence, uint32_t ADebutFenetre, uint32_t AFinFenetre);

    // --- Counted length, in hundredths: 0 for a reason that exempts from
    // counting, else raw or computed half-days as the settings choose.
    int32_t DureeDecompteeAvecFermetures(uint32_t AAbsence, const TypeFermeturesDemiJournees& AFermetures);
    int32_t DureeDecomptee(uint32_t AAbsence);

    // Whether the student's previous absence (by start place) ends in the
    // half-day where this one starts (ends, with AParFin), its reason not
    // being an exempting one.
    bool EstDansLaDemiJourneeDeLaPrecedente(uint32_t AAbsence, bool AParFin);

    // --- Report-card half-days
    // The share of the stored DemiJourneesBulletin within the window, in
    // hundredths; 0 when anything fails.
    int32_t DemiJourneesBulletinDansPeriode(uint32_t AAbsence, uint32_t ADebutFenetre, uint32_t AFinFenetre);
    // Whole half-days over the student's absences that pass the filters. The
    // filters are two-bit sets: 1 selects a False flag, 2 a True one.
    int32_t NombreDemiJourneesBulletin(uint32_t AEleve, uint32_t ADebutFenetre, uint32_t AFinFenetre,
                                       bool ASansMotifsDispense, uint8_t AFiltreRecevable, uint8_t AFiltreReglee);
    // The same for the absences of the listed reasons (an empty list: every reason).
    int32_t NombreDemiJourneesBulletinDeMotifs(uint32_t AEleve, uint32_t ADebutFenetre, uint32_t AFinFenetre,
                                               bool ASansMotifsDispense, uint8_t AFiltreRecevable,
                                               uint8_t AFiltreReglee, const TCardinalDynArray& AMotifs);

    // Whether the later absence follows the earlier one with nothing but
    // closed days or half-days between them (public holidays play no part).
    bool SontConsecutives(const TypeAbsenceEleve& AAbsence, const TypeAbsenceEleve& APrecedente);

    // The grid's own closure flags.
    TypeFermeturesDemiJournees FermeturesDeLaGrille() const;

private:
    // The considered places of the absence within the window, moved onto its
    // first and last open days; false when nothing is left.
    bool BornesConsiderees(const TypeAbsenceEleve& AAbsence, uint32_t ADebutFenetre, uint32_t AFinFenetre,
                           uint32_t& ADebut, uint32_t& AFin, TDateTime& AJourDebut, TDateTime& AJourFin);
    // Whether the student has a course (not one he is exempted from) in the
    // morning and in the afternoon of the date.
    void CoursDansDemiJournees(uint32_t AEleve, TDateTime ADate, bool& AMatin, bool& AApresMidi);
    bool EstMotifDispense(uint32_t AMotif);
    uint32_t PremierePlaceDemiJournee(uint32_t APlace) const;
    int64_t NombrePlacesOuvertes(uint32_t ADebut, uint32_t AFin);
    uint32_t P() const;
    uint32_t M() const;

    TXiAbsenceEleve* FXiAbsenceEleve;
    TXiMotifAbsenceEleve* FXiMotifAbsenceEleve;
    TXiCours* FXiCours;
    TParametresAbsenceEleve* FParametresAbsenceEleve;
    TParametresGrille* FParametresGrille;
    TParametresAnnee* FParametresAnnee;
    TRequetesCoursDEleve* FRequetesCoursDEleve;
    TRequetesPlaces* FRequetesPlaces;
    TRequetesDispense* FRequetesDispense;
};

} // namespace vsm
