#include "model/queries/Requetes_Pays.h"

namespace vsm {

TRequetesPays::TRequetesPays(TBaseXi* ABase, TXiPays* AXiPays, TXiEleve* AXiEleve, TXiEleveGEP* AXiEleveGEP,
                             TXiResponsable* AXiResponsable, TXiProfesseur* AXiProfesseur)
    : TRequetesXi(ABase), FXiPays(AXiPays), FXiEleve(AXiEleve), FXiEleveGEP(AXiEleveGEP),
      FXiResponsable(AXiResponsable), FXiProfesseur(AXiProfesseur) {}

} // namespace vsm
