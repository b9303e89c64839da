#pragma once
// The date periods of internship sessions, and the sessions of this year
// that begin before or end after a date.

#include "core/calendar/Type_IntervalDatetime.h"
#include "core/containers/EnsembleCardinal.h"
#include "store/xi/BaseXi.h"

namespace vsm {

class TParametresAnnee;
class TXiDatesSession;
class TXiSessionDeStage;

class TRequetesSessionDeStage : public TRequetesXi {
public:
    TRequetesSessionDeStage(TBaseXi* ABase, TXiSessionDeStage* AXiSessionDeStage, TXiDatesSession* AXiDatesSession,
                            TParametresAnnee* AParametresAnnee);

    // By first day.
    TIntervalDatetimeDynArray PeriodesDeSession(uint32_t ASession) const;
    // Those ending after the first day of the school year.
    TIntervalDatetimeDynArray PeriodesDeSessionDeLAnnee(uint32_t ASession) const;
    void SessionsCommenceesAvant(TDateTime ADate, TCardinalDynArray& ASessions) const;
    void SessionsFinissantApres(TDateTime ADate, TCardinalDynArray& ASessions) const;

private:
    TXiSessionDeStage* FXiSessionDeStage;
    TXiDatesSession* FXiDatesSession;
    TParametresAnnee* FParametresAnnee;
};

} // namespace vsm
