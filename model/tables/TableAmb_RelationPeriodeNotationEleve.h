#pragma once
// The mention given to a student for a grading period, with a comment; the
// report card shows it in its footer. One per student and period.

#include "model/tables/TableAmb_Mention.h"
#include "model/tables/decl/MentionsEtExamens.h"

namespace vsm {

class TXiRelationPeriodeNotationEleve : public TXiRelationPeriodeNotationEleve_Base {
public:
    using TXiRelationPeriodeNotationEleve_Base::TXiRelationPeriodeNotationEleve_Base;

    // 0 when the student has no mention for the period.
    uint32_t GetNumeroParElevePeriode(uint32_t ANumeroEleve, uint32_t ANumeroPeriodeNotation);
    // By period number.
    TCardinalDynArray GetNumerosParNumeroEleve(uint32_t ANumeroEleve);
    TCardinalDynArray GetNumerosParNumeroMention(uint32_t ANumeroMention);
    TCardinalDynArray GetNumerosParNumeroPeriodeNotation(uint32_t ANumeroPeriodeNotation);
    // The text of the student's mention for the period; empty when none.
    QString GetLibelleMention(uint32_t ANumeroEleve, uint32_t ANumeroPeriodeNotation);
};

} // namespace vsm
