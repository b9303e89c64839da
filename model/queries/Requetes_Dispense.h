#pragma once
// Student exemptions from a subject between two dates: whether a student is
// exempted from a course at a date or in a week, how many course places an
// exemption covers in a window, the exemptions that meet a window of places
// and the length of an exemption.

#include "core/calendar/Duree.h"
#include "store/xi/BaseXi.h"

namespace vsm {

class TParametresAnnee;
class TParametresGrille;
class TRequetesCoursDEleve;
class TRequetesPlaces;
class TRequetesSubstituts;
class TXiCours;
class TXiDispense;

// The exempted course places counted in a window: the window actually used,
// from DateDebut up to (not including) DateFin, the exempted places and how
// many of them are morning places.
struct TypePlacesDispensees {
    TDateTime DateDebut = 0;
    TDateTime DateFin = 0;
    uint32_t NombrePlaces = 0;
    uint32_t NombrePlacesMatin = 0;
};

class TRequetesDispense : public TRequetesXi {
public:
    TRequetesDispense(TBaseXi* ABase, TXiDispense* AXiDispense, TRequetesSubstituts* ARequetesSubstituts,
                      TRequetesPlaces* ARequetesPlaces, TRequetesCoursDEleve* ARequetesCoursDEleve,
                      TParametresGrille* AParametresGrille, TParametresAnnee* AParametresAnnee, TXiCours* AXiCours);

    // The student's first exemption (by subject, then dates) from the subject
    // he follows in the placed course that week, whose dates hold the date's
    // day; 0 when none.
    uint32_t DispenseDuCours(uint32_t AEleve, uint32_t ACours, TDateTime ADate);
    bool EstDispenseDuCours(uint32_t AEleve, uint32_t ACours, TDateTime ADate);
    // The same for the day of the course's session in week ASemaine; 0 for week 0.
    uint32_t DispenseDuCoursEnSemaine(uint32_t AEleve, uint32_t ACours, int32_t ASemaine);
    bool EstDispenseDuCoursEnSemaine(uint32_t AEleve, uint32_t ACours, int32_t ASemaine);
    // The places of the student's courses of the exemption's subject, within
    // the exemption's dates and the window, unchanged that week and on open
    // places. A whole date as an end stands for its whole day; a date-time
    // end is the start of the first place left out. All zero when the
    // exemption does not exist.
    void CompterPlacesDispensees(uint32_t ADispense, TypePlacesDispensees& APlaces, TDateTime ADebut, TDateTime AFin);
    // The sums over every exemption of the student; the window is the one given.
    void CompterPlacesDispenseesDEleve(uint32_t AEleve, TypePlacesDispensees& APlaces, TDateTime ADebut,
                                       TDateTime AFin);
    // The student's exemptions that meet the dates of the two year places and
    // whose subject is that of one of his courses between them, by subject then dates.
    void DispensesDEleveSurPlaces(uint32_t AEleve, uint32_t APlacePremiere, uint32_t APlaceDerniere,
                                  TCardinalDynArray& ADispenses);
    uint32_t NombreDispensesDEleveSurPlaces(uint32_t AEleve, uint32_t APlacePremiere, uint32_t APlaceDerniere);
    uint32_t NombreDispensesDEleveEntreDates(uint32_t AEleve, TDateTime ADebut, TDateTime AFin);
    // The length of the exempted places over the exemption's own dates; null
    // when it does not exist.
    void DureeDispense(uint32_t ADispense, TypeDuree& ADuree);

private:
    bool EstCoursPlace(uint32_t ACours) const;
    uint32_t PremiereDispenseDeMatiere(uint32_t AEleve, uint32_t AMatiere, TDateTime ADate);
    // The year place of a window bound: the place at its time, or the first
    // place of its day for a whole date.
    uint32_t PlaceDeBorne(TDateTime ABorne);

    TXiDispense* FXiDispense;
    TRequetesSubstituts* FRequetesSubstituts;
    TRequetesPlaces* FRequetesPlaces;
    TRequetesCoursDEleve* FRequetesCoursDEleve;
    TParametresGrille* FParametresGrille;
    TParametresAnnee* FParametresAnnee;
    TXiCours* FXiCours;
};

} // namespace vsm
