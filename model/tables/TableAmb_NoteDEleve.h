#pragma once
// The grades: one article per student and assessment, holding the student's
// grade code for it (an annotation code included: absent, exempt, not
// graded, unfit, not handed in). The table also dates a student's grades
// within a period (both bounds included), leaving out absent and not graded.

#include "model/tables/TableAmb_Devoir.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/decl/Devoirs.h"
#include "platform/rtl/DateTime.h"

#include <span>
#include <vector>

namespace vsm {

class TXiNoteDEleve : public TXiNoteDEleve_Base {
public:
    using TXiNoteDEleve_Base::TXiNoteDEleve_Base;

    // What the first-grade dates give when no grade qualifies: the last date
    // that can be represented, a real date rather than an unbounded number.
    static constexpr TDateTime cAucuneDate = MaxDateTime;

    // No grade (0xFFFE) for a missing article.
    uint16_t GetNote(uint32_t ANumero) const;
    bool EstNoteNumerique(uint32_t ANumero) const;
    // Absent or not graded.
    bool EstAbsentOuNonNote(uint32_t ANumero) const;
    // The students of the assessment whose grade is neither absent nor not graded.
    void GetElevesNotesDeDevoir(uint32_t ANumeroDevoir, TCardinalDynArray& AEleves) const;
    // The student's grades for the assessments of the service, ascending.
    void GetNotesDEleveDansService(uint32_t ANumeroService, uint32_t ANumeroEleve, TCardinalDynArray& ANumeros) const;
    // The student's grades whose assessment lies in [ADebut, AFin], by
    // assessment; empty when AFin is not above 0.
    void ListerNotesDEleveEntreLesDates(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros, TDateTime ADebut,
                                        TDateTime AFin) const;
    // True with the assessment's date when the grade exists, is neither
    // absent nor not graded and its assessment lies in [ADebut, AFin];
    // otherwise false with cAucuneDate.
    bool DateNoteSansAbsenceEntreLesDates(uint32_t ANumero, TDateTime& ADate, TDateTime ADebut, TDateTime AFin) const;
    // The dates of the listed grades that qualify, in list order.
    void DatesDesNotesSansAbsenceEntreLesDates(std::span<const uint32_t> ANumeros, std::vector<TDateTime>& ADates,
                                               TDateTime ADebut, TDateTime AFin) const;
    // The latest date (0 when none), the earliest (cAucuneDate when none).
    TDateTime DateDerniereNoteDeNotesSansAbsenceEntreLesDates(std::span<const uint32_t> ANumeros, TDateTime ADebut,
                                                              TDateTime AFin) const;
    TDateTime DatePremiereNoteDeNotesSansAbsenceEntreLesDates(std::span<const uint32_t> ANumeros, TDateTime ADebut,
                                                              TDateTime AFin) const;
    TDateTime DateDerniereNoteDEleveSansAbsenceEntreLesDates(uint32_t ANumeroEleve, TDateTime ADebut,
                                                             TDateTime AFin) const;
    TDateTime DatePremiereNoteDEleveSansAbsenceEntreLesDates(uint32_t ANumeroEleve, TDateTime ADebut,
                                                             TDateTime AFin) const;
    // The latest assessment date not after ADate among the student's grades,
    // whatever the grade; 0 when none.
    TDateTime DateDernierDevoirDEleveAvant(uint32_t ANumeroEleve, TDateTime ADate) const;

private:
    TDateTime ReplierDates(std::span<const uint32_t> ANumeros, TDateTime ADebut, TDateTime AFin, TDateTime ADepart,
                           TDateTime (*ACombiner)(TDateTime, TDateTime)) const;
};

} // namespace vsm
