#pragma once
// Holds the teaching-modality tables for the callers that reach them through
// the queries of the base; it answers nothing of its own.

#include "store/xi/BaseXi.h"

namespace vsm {

class TXiCours;
class TXiModalite;
class TXiModaliteGEP;

class TRequetesModalite : public TRequetesXi {
public:
    TRequetesModalite(TBaseXi* ABase, TXiModalite* AXiModalite, TXiCours* AXiCours, TXiModaliteGEP* AXiModaliteGEP)
        : TRequetesXi(ABase), FXiModalite(AXiModalite), FXiCours(AXiCours), FXiModaliteGEP(AXiModaliteGEP) {}

private:
    [[maybe_unused]] TXiModalite* FXiModalite;
    [[maybe_unused]] TXiCours* FXiCours;
    [[maybe_unused]] TXiModaliteGEP* FXiModaliteGEP;
};

} // namespace vsm
