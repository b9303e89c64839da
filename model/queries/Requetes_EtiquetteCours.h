#pragma once
// The course labels, the courses and the substitutions, held for the callers that reach them through the school base.
// It has no operation of its own.

#include "store/xi/BaseXi.h"

namespace vsm {

class TRequetesSubstituts;
class TXiCours;
class TXiEtiquetteCours;

class TRequetesEtiquetteCours : public TRequetesXi {
public:
    TRequetesEtiquetteCours(TBaseXi* ABase, TXiEtiquetteCours* AXiEtiquetteCours, TXiCours* AXiCours,
                            TRequetesSubstituts* ARequetesSubstituts);

private:
    TXiEtiquetteCours* FXiEtiquetteCours;
    TXiCours* FXiCours;
    TRequetesSubstituts* FRequetesSubstituts;
};

} // namespace vsm
