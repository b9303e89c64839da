#pragma once
// Public holidays: spans of whole days that neither start nor end on the same
// date as another.

#include "core/calendar/Type_IntervalDatetime.h"
#include "model/tables/decl/JoursFeries.h"

namespace vsm {

class TXiJourFerie : public TXiJourFerie_Base {
public:
    using TXiJourFerie_Base::TXiJourFerie_Base;

    // 0 when none.
    uint32_t GetNumeroParDateDebut(TDateTime ADate);
    uint32_t GetNumeroParDateFin(TDateTime ADate);
    // The holiday holding ADate; only the first one ending on or after it is
    // looked at, holidays never overlapping. 0 when none.
    uint32_t GetJourFerieDeDate(TDateTime ADate);
    bool EstFerie(TDateTime ADate) { return GetJourFerieDeDate(ADate) != 0; }
    // The holidays overlapping [ADateDebut, ADateFin], ascending.
    TCardinalDynArray GetJoursFeriesEntre(TDateTime ADateDebut, TDateTime ADateFin) const;
    // The spans of the given holidays, sorted and merged day to day.
    TIntervalDatetimeDynArray GetIntervallesJoursFeries(std::span<const uint32_t> ANumeros) const;
};

} // namespace vsm
