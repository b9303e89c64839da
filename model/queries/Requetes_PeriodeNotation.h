#pragma once
// Holds the grading-period and class-council tables for the callers that
// reach them through the base's query objects; no question of its own.

#include "store/xi/BaseXi.h"

namespace vsm {

class TXiPeriodeNotation;
class TXiSessionConseil;

class TRequetesPeriodeNotation : public TRequetesXi {
public:
    TRequetesPeriodeNotation(TBaseXi* ABase, TXiPeriodeNotation* AXiPeriodeNotation,
                             TXiSessionConseil* AXiSessionConseil)
        : TRequetesXi(ABase), FXiPeriodeNotation(AXiPeriodeNotation), FXiSessionConseil(AXiSessionConseil) {}

private:
    TXiPeriodeNotation* FXiPeriodeNotation;
    TXiSessionConseil* FXiSessionConseil;
};

} // namespace vsm
