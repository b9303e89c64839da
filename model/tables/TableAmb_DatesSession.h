#pragma once
// The date ranges of the internship sessions; a session may have several.

#include "core/calendar/Type_IntervalDatetime.h"
#include "model/tables/decl/PreparationStages.h"

namespace vsm {

class TXiDatesSession : public TXiDatesSession_Base {
public:
    using TXiDatesSession_Base::TXiDatesSession_Base;

    // The session's ranges, by first day.
    TCardinalDynArray GetNumerosDatesDeSession(uint32_t ANumeroSession);
    // From the earliest first day to the latest last day of the session's
    // ranges; (0, 0) for a session without range.
    void GetIntervalleSession(uint32_t ANumeroSession, TypeIntervalDateTime& AIntervalle);
};

} // namespace vsm
