#pragma once
// The texts of the clock times of a class-council session (none yet).

#include "store/xi/BaseXi.h"

namespace vsm {

class TXiHoraireSession;

class TRequetesVisuHoraireSession : public TRequetesXi {
public:
    TRequetesVisuHoraireSession(TBaseXi* ABase, TXiHoraireSession* AXiHoraireSession)
        : TRequetesXi(ABase), FXiHoraireSession(AXiHoraireSession) {}

private:
    [[maybe_unused]] TXiHoraireSession* FXiHoraireSession;
};

} // namespace vsm
