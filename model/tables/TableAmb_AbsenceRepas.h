#pragma once
// The students' absences from the canteen: per day, the states of the
// absence for the midday and the evening meal, its settlement and the letter
// or SMS to send.

#include "core/calendar/Type_ImpGrapheResultat.h"
#include "model/tables/Type_RegimeHebdomadaire.h"
#include "model/tables/decl/DemiPension.h"

namespace vsm {

// A set of TypeEtatAbsenceRepas, one bit per state.
using TypeSetEtatAbsenceRepas = uint8_t;
// Per meal, the states of an absence.
using TypeGenreAbsenceRepas = TypeSetEtatAbsenceRepas[2];

constexpr bool ContientEtat(TypeSetEtatAbsenceRepas AEtats, TypeEtatAbsenceRepas AEtat) {
    return (AEtats >> uint8_t(AEtat)) & 1u;
}

class TXiAbsenceRepas : public TXiAbsenceRepas_Base {
public:
    using TXiAbsenceRepas_Base::TXiAbsenceRepas_Base;

    // The state tests of one absence; False when absent.
    bool EstPrevueMidi(uint32_t ANumero) const { return AEtat(ANumero, RepasMidi, EAR_Prevue); }
    bool EstPrevueSoir(uint32_t ANumero) const { return AEtat(ANumero, RepasSoir, EAR_Prevue); }
    bool EstValideeMidi(uint32_t ANumero) const { return AEtat(ANumero, RepasMidi, EAR_Validee); }
    bool EstValideeSoir(uint32_t ANumero) const { return AEtat(ANumero, RepasSoir, EAR_Validee); }
    // Validated for either meal.
    bool EstValidee(uint32_t ANumero) const { return EstValideeMidi(ANumero) || EstValideeSoir(ANumero); }
    // The student's absence of that day is planned for that meal.
    bool EstAbsencePrevue(uint32_t ANumeroEleve, TypeGenreRepasEleve AGenre, TDateTime ADate);

    // The absences of that date (time of day compared), in number order.
    void ListerAbsencesALaDate(TCardinalDynArray& ANumeros, TDateTime ADate);
    // The student's absences from ADate on, planned for at least one meal, by date.
    void ListerAbsencesPrevuesDEleveDepuis(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros, TDateTime ADate);
    // The same, planned for the meal AGenre.
    void ListerAbsencesPrevuesDEleveDepuisPourRepas(uint32_t ANumeroEleve, TypeGenreRepasEleve AGenre,
                                                    TCardinalDynArray& ANumeros, TDateTime ADate);
    // The student's absences with ADebut <= DateRepas <= AFin planned or
    // effective for one of the meals of AGenres, by date.
    void ListerAbsencesDEleveEntreLesDates(uint32_t ANumeroEleve, TypeRepasEleve AGenres, TDateTime ADebut,
                                           TDateTime AFin, TCardinalDynArray& ANumeros);
    // Over all students, by day (time of day ignored): from the earliest on,
    // those before ADate's day (or on it with AInclus), ascending.
    void ListerAbsencesJusquA(bool AInclus, TCardinalDynArray& ANumeros, TDateTime ADate);
    // From the latest back, those after ADate's day (or on it with AInclus), descending.
    void ListerAbsencesAPartirDe(bool AInclus, TCardinalDynArray& ANumeros, TDateTime ADate);
    // The earliest and latest meal dates; with no absence, Debut stays above Fin.
    void GetPeriodeDesAbsences(TypeDatePeriode& APeriode) const;

private:
    bool AEtat(uint32_t ANumero, TypeGenreRepasEleve AGenre, TypeEtatAbsenceRepas AEtat) const;
};

} // namespace vsm
