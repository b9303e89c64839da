#pragma once
// The staff members' store queries. The object is kept by the base like the
// others but has no question of its own yet.

#include "store/xi/BaseXi.h"

namespace vsm {

class TRequetesGroupe;
class TXiClasse;
class TXiGroupe;
class TXiRelationPersonnelRessource;

class TRequetesPersonnel : public TRequetesXi {
public:
    TRequetesPersonnel(TBaseXi* ABase, TRequetesGroupe* ARequetesGroupe, TXiClasse* AXiClasse, TXiGroupe* AXiGroupe,
                       TXiRelationPersonnelRessource* AXiRelationPersonnelRessource);

private:
    TRequetesGroupe* FRequetesGroupe;
    TXiClasse* FXiClasse;
    TXiGroupe* FXiGroupe;
    TXiRelationPersonnelRessource* FXiRelationPersonnelRessource;
};

} // namespace vsm
