#pragma once
// The texts of a class-council session (none yet).

#include "store/xi/BaseXi.h"

namespace vsm {

class TRequetesVisuHoraireSession;
class TXiHoraireSession;
class TXiPeriodeNotation;
class TXiSessionConseil;

class TRequetesVisuSessionConseil : public TRequetesVisu {
public:
    TRequetesVisuSessionConseil(TBaseXi* ABase, TXiSessionConseil* AXiSessionConseil,
                                TXiHoraireSession* AXiHoraireSession, TXiPeriodeNotation* AXiPeriodeNotation,
                                TRequetesVisuHoraireSession* ARequetesVisuHoraireSession)
        : TRequetesVisu(ABase), FXiSessionConseil(AXiSessionConseil), FXiHoraireSession(AXiHoraireSession),
          FXiPeriodeNotation(AXiPeriodeNotation), FRequetesVisuHoraireSession(ARequetesVisuHoraireSession) {}

private:
    [[maybe_unused]] TXiSessionConseil* FXiSessionConseil;
    [[maybe_unused]] TXiHoraireSession* FXiHoraireSession;
    [[maybe_unused]] TXiPeriodeNotation* FXiPeriodeNotation;
    [[maybe_unused]] TRequetesVisuHoraireSession* FRequetesVisuHoraireSession;
};

} // namespace vsm
