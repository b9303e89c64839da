#pragma once
// The absences of boarding students from the boarding house: a span of
// date-times with a motive, a settled flag, and the letter and SMS to send.
// The day of a date-time is its whole part.

#include "core/calendar/Type_ImpGrapheResultat.h"
#include "model/tables/decl/SuiviAbsences.h"
#include "platform/rtl/Couleurs.h"

namespace vsm {

class TXiAbsenceInternat : public TXiAbsenceInternat_Base {
public:
    using TXiAbsenceInternat_Base::TXiAbsenceInternat_Base;

    // The student's absence starting exactly then; 0 when none.
    uint32_t GetNumeroParEleveEtDateDebut(uint32_t ANumeroEleve, TDateTime ADateDebut);
    // The student's absences, by end.
    TCardinalDynArray GetNumerosDeLEleve(uint32_t ANumeroEleve);
    TCardinalDynArray GetNumerosParLettreType(uint32_t ANumeroLettreType);
    TCardinalDynArray GetNumerosParMotif(uint32_t ANumeroMotif);
    TCardinalDynArray GetNumerosParSMSType(uint32_t ANumeroSMSType);
    // The colour of the absence's motive; white when either is missing.
    TColor GetCouleur(uint32_t ANumero) const;
    // The student's absences that meet [ADebut, AFin] (bounds included), by start.
    TCardinalDynArray GetAbsencesDeLEleveSurPeriode(uint32_t ANumeroEleve, TDateTime ADebut, TDateTime AFin);
    // The first of them at that instant; 0 when none.
    uint32_t GetAbsenceEnCours(uint32_t ANumeroEleve, TDateTime AInstant);
    // Every absence whose days cover ADate (a whole day), by start.
    TCardinalDynArray GetAbsencesDuJour(TDateTime ADate);
    // From the earliest start to the latest end; an empty table leaves
    // InitMinMax's values (Debut above Fin).
    void GetPeriodeGlobale(TypeDatePeriode& APeriode) const;
    // The absences starting before the day of ADate, by start; with AInclus,
    // those starting that day too.
    TCardinalDynArray GetAbsencesAvant(TDateTime ADate, bool AInclus);
    // The absences starting after the day of ADate, latest first; with
    // AInclus, those starting that day too.
    TCardinalDynArray GetAbsencesApres(TDateTime ADate, bool AInclus);
};

} // namespace vsm
