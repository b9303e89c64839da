#pragma once
// Whether the contract of a group agrees with the contract that the ministry
// divisions of its classes give.

#include "store/xi/BaseXi.h"

namespace vsm {

class TXiClasse;
class TXiContrat;
class TXiDivisionGEP;
class TXiGroupe;
class TXiRelationGroupeComposante;

class TRequetesContrat : public TRequetesXi {
public:
    TRequetesContrat(TBaseXi* ABase, TXiClasse* AXiClasse, TXiContrat* AXiContrat, TXiDivisionGEP* AXiDivisionGEP,
                     TXiGroupe* AXiGroupe, TXiRelationGroupeComposante* AXiRelationGroupeComposante);

    // AContrat gets the contract the group's classes agree on, the default
    // contract when a class has no division or two classes disagree; left
    // unchanged for a group that does not exist (then false). True when the
    // group has that contract and it is not the default one; a group of
    // apprentice classes (contract coded "3") is also valid whatever its own
    // non-default contract.
    bool EstContratDeGroupeValide(uint32_t AGroupe, uint32_t& AContrat) const;

private:
    TXiClasse* FXiClasse;
    TXiContrat* FXiContrat;
    TXiDivisionGEP* FXiDivisionGEP;
    TXiGroupe* FXiGroupe;
    TXiRelationGroupeComposante* FXiRelationGroupeComposante;
};

} // namespace vsm
