#include "model/queries/Requetes_EtiquetteCours.h"

namespace vsm {

TRequetesEtiquetteCours::TRequetesEtiquetteCours(TBaseXi* ABase, TXiEtiquetteCours* AXiEtiquetteCours,
                                                 TXiCours* AXiCours, TRequetesSubstituts* ARequetesSubstituts)
    : TRequetesXi(ABase), FXiEtiquetteCours(AXiEtiquetteCours), FXiCours(AXiCours),
      FRequetesSubstituts(ARequetesSubstituts) {}

} // namespace vsm
