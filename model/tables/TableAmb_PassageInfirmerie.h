#pragma once
// The visits of students to the infirmary: when the student left class and
// came back, who came along, the kind and outcome of the intervention. The
// day of a date-time is its whole part.

#include "core/calendar/Type_ImpGrapheResultat.h"
#include "model/tables/decl/Infirmerie.h"

namespace vsm {

class TXiPassageInfirmerie : public TXiPassageInfirmerie_Base {
public:
    using TXiPassageInfirmerie_Base::TXiPassageInfirmerie_Base;

    // The student's visit that left exactly then; 0 when none.
    uint32_t GetNumeroParEleveEtHeureDepart(uint32_t ANumeroEleve, TDateTime AHeureDepart);
    // The student's visits, by departure.
    TCardinalDynArray GetNumerosDeLEleve(uint32_t ANumeroEleve);
    // The visits the student came along to.
    TCardinalDynArray GetNumerosParAccompagnateur(uint32_t ANumeroEleve);
    // The student's visits that overlap the open span ]ADebut, AFin[, by departure.
    TCardinalDynArray GetPassagesDeLEleveSurPeriode(uint32_t ANumeroEleve, TDateTime ADebut, TDateTime AFin);
    // The student's visits whose days meet [ADebut, AFin] (bounds as given,
    // not truncated), by departure.
    TCardinalDynArray GetPassagesDeLEleveSurJours(uint32_t ANumeroEleve, TDateTime ADebut, TDateTime AFin);
    // The student's visits that left on the day of ADate, by departure.
    TCardinalDynArray GetPassagesDeLEleveDuJour(uint32_t ANumeroEleve, TDateTime ADate);
    // Every visit that left on the day of ADate, by departure.
    TCardinalDynArray GetPassagesDuJour(TDateTime ADate);
    // From the earliest departure to the latest return; an empty table leaves
    // InitMinMax's values (Debut above Fin).
    void GetPeriodeGlobale(TypeDatePeriode& APeriode) const;
    // The visits that left before the day of ADate, by departure; with
    // AInclus, those that left that day too.
    TCardinalDynArray GetPassagesAvant(TDateTime ADate, bool AInclus);
    // The visits that left after the day of ADate, latest first; with
    // AInclus, those that left that day too.
    TCardinalDynArray GetPassagesApres(TDateTime ADate, bool AInclus);
};

} // namespace vsm
