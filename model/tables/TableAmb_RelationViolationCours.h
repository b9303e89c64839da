#pragma once
// The courses involved in each violated timetable constraint: one row per
// violation, course and accomplice course, with the weeks in which the
// constraint would still be violated without the course and what the
// accomplice contributes. A new row is all zero.

#include "model/tables/decl/Violations.h"

namespace vsm {

class TXiRelationViolationCours : public TXiRelationViolationCours_Base {
public:
    using TXiRelationViolationCours_Base::TXiRelationViolationCours_Base;

    // The rows of a violation, by course then accomplice.
    void GetNumerosDeLaViolation(uint32_t ANumeroViolation, TCardinalDynArray& ANumeros);
    // The rows whose course is that course, by violation.
    void GetNumerosDuCours(uint32_t ANumeroCours, TCardinalDynArray& ANumeros);
    // The rows whose accomplice is that course, by violation.
    void GetNumerosParComplice(uint32_t ANumeroCours, TCardinalDynArray& ANumeros);
};

} // namespace vsm
