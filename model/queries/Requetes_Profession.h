#pragma once
// Holds the profession and guardian tables for the profession queries to come;
// no operation of its own yet.

#include "store/xi/BaseXi.h"

namespace vsm {

class TXiProfession;
class TXiResponsable;
class TXiResponsableGEP;

class TRequetesProfession : public TRequetesXi {
public:
    TRequetesProfession(TBaseXi* ABase, TXiProfession* AXiProfession, TXiResponsable* AXiResponsable,
                        TXiResponsableGEP* AXiResponsableGEP)
        : TRequetesXi(ABase), FXiProfession(AXiProfession), FXiResponsable(AXiResponsable),
          FXiResponsableGEP(AXiResponsableGEP) {}

private:
    [[maybe_unused]] TXiProfession* FXiProfession;
    [[maybe_unused]] TXiResponsable* FXiResponsable;
    [[maybe_unused]] TXiResponsableGEP* FXiResponsableGEP;
};

} // namespace vsm
