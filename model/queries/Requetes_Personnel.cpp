#include "model/queries/Requetes_Personnel.h"

namespace vsm {

TRequetesPersonnel::TRequetesPersonnel(TBaseXi* ABase, TRequetesGroupe* ARequetesGroupe, TXiClasse* AXiClasse,
                                       TXiGroupe* AXiGroupe,
                                       TXiRelationPersonnelRessource* AXiRelationPersonnelRessource)
    : TRequetesXi(ABase), FRequetesGroupe(ARequetesGroupe), FXiClasse(AXiClasse), FXiGroupe(AXiGroupe),
      FXiRelationPersonnelRessource(AXiRelationPersonnelRessource) {}

} // namespace vsm
