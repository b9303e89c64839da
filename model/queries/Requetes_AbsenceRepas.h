#pragma once
// The students' meal absences: whether a meal can still be announced as
// missed, how many absences are announced and how many students are expected
// to eat a meal, a student's meal absences, and whether announced absences
// fall on meals that a new board regime no longer includes.

#include "model/tables/Type_RegimeHebdomadaire.h"
#include "store/xi/BaseXi.h"

namespace vsm {

class TParametresAnnee;
class TParametresGrille;
class TRequetesEleve;
class TRequetesPlaces;
class TRequetesRegimeEleve;
class TXiAbsenceRepas;
class TXiControleDemiPension;
class TXiRegimeEleve;

class TRequetesAbsenceRepas : public TRequetesXi {
public:
    TRequetesAbsenceRepas(TBaseXi* ABase, TXiAbsenceRepas* AXiAbsenceRepas, TRequetesRegimeEleve* ARequetesRegimeEleve,
                          TRequetesPlaces* ARequetesPlaces, TRequetesEleve* ARequetesEleve,
                          TParametresAnnee* AParametresAnnee, TParametresGrille* AParametresGrille,
                          TXiRegimeEleve* AXiRegimeEleve, TXiControleDemiPension* AXiControleDemiPension);

    // False after the school year; before it, while the canteen control of
    // the date is not locked for the meal. In the year, until the first
    // afternoon place of the date's day for the midday meal and the first
    // place of the next day for the evening meal, measured on the clock.
    bool EstRepasEncoreModifiable(TypeGenreRepasEleve ARepas, TDateTime ADate);
    // The absences of the date announced for the meal; with a class (not 0),
    // of the class's students at that date only.
    uint32_t NombreAbsencesRepasPrevues(TypeGenreRepasEleve ARepas, uint32_t AClasse, TDateTime ADate);
    // The students who take the meal that day (of the class when not 0), less
    // those whose absence of that day was effective for the meal.
    uint32_t NombreRepasAttendus(TypeGenreRepasEleve ARepas, uint32_t AClasse, TDateTime ADate);
    // The student's absences with ADateDebut <= DateRepas <= ADateFin, by
    // date. AFiltreValidation: bit 1 keeps those validated for the midday
    // meal, bit 2 those validated for the evening meal, 0 keeps all.
    void AbsencesRepasDEleve(uint32_t AEleve, uint8_t AFiltreValidation, TDateTime ADateDebut, TDateTime ADateFin,
                             TCardinalDynArray& AAbsences);
    // Empty when the control of ADate is locked for the meal; otherwise the
    // student's absences of ADate or later announced for the meal, by date.
    void AbsencesRepasPrevuesNonVerrouillees(uint32_t AEleve, TypeGenreRepasEleve ARepas, TDateTime ADate,
                                             TCardinalDynArray& AAbsences);
    // For a meal outside ARepasExclus: an absence of AbsencesRepasPrevuesNonVerrouillees
    // whose day falls in grid column AColonne.
    bool ExisteAbsenceRepasPrevueLeJour(uint32_t AEleve, int32_t AColonne, TypeRepasEleve ARepasExclus,
                                        TDateTime ADate);
    // Whether absences announced from ADate on fall on meals that the regime
    // does not give on their weekday.
    bool ExisteAbsenceRepasPrevueHorsRegime(uint32_t AEleve, uint32_t ARegime, TDateTime ADate);

private:
    TXiAbsenceRepas* FXiAbsenceRepas;
    TRequetesRegimeEleve* FRequetesRegimeEleve;
    TRequetesPlaces* FRequetesPlaces;
    TRequetesEleve* FRequetesEleve;
    TParametresAnnee* FParametresAnnee;
    TParametresGrille* FParametresGrille;
    TXiRegimeEleve* FXiRegimeEleve;
    TXiControleDemiPension* FXiControleDemiPension;
};

} // namespace vsm
