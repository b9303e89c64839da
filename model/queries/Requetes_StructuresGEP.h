#pragma once
// How the school's groups and classes match the ministry's groups and
// divisions. A ministry group is composed of divisions (links of kind
// tgr_GroupeComposante); the class division of a division d is the
// NumeroGroupe of the tgr_ClassePartie link whose NumeroDivision is d, and a
// class matches the division whose class division is its NumeroDivisionGEP.

#include "core/containers/DynArray.h"
#include "core/containers/MappingCardinalCardinal.h"
#include "store/xi/BaseXi.h"

namespace vsm {

class TXiCivilite;
class TXiClasse;
class TXiDivisionGEP;
class TXiEleveGEP;
class TXiPartieDeClasse;
class TXiProfesseurGEP;
class TXiRelationGroupeComposante;
class TXiRelationGroupeDivisionGEP;
class TXiRelationGroupeEleveGEP;

class TRequetesStructuresGEP : public TRequetesXi {
public:
    TRequetesStructuresGEP(TBaseXi* ABase, TXiDivisionGEP* AXiDivisionGEP,
                           TXiRelationGroupeDivisionGEP* AXiRelationGroupeDivisionGEP,
                           TXiRelationGroupeEleveGEP* AXiRelationGroupeEleveGEP, TXiEleveGEP* AXiEleveGEP,
                           TXiProfesseurGEP* AXiProfesseurGEP, TXiCivilite* AXiCivilite, TXiClasse* AXiClasse,
                           TXiPartieDeClasse* AXiPartieDeClasse,
                           TXiRelationGroupeComposante* AXiRelationGroupeComposante);

    // True when the ministry group has as many divisions as the group has
    // classes and every component of the group matches one of its divisions;
    // AParties then maps the group's class parts to their divisions (class parts
    // of a class that more than one part matched are left out).
    bool CorrespondanceGroupeGEP(uint32_t AGroupe, uint32_t AGroupeGEP, TMappingCardinalCardinal& AParties) const;
    bool GroupeCorrespondAGroupeGEP(uint32_t AGroupe, uint32_t AGroupeGEP) const;
    // For each division of the ministry group, the one class of its class
    // division; ATousTrouves is False when a division has none or several.
    void GetClassesDeGroupeGEP(uint32_t AGroupeGEP, bool& ATousTrouves, TCardinalDynArray& AClasses) const;

private:
    // The divisions that compose the ministry group, ascending.
    TCardinalDynArray DivisionsDeGroupe(uint32_t AGroupeGEP) const;
    uint32_t DivisionDeClasse(uint32_t ADivision) const;

    [[maybe_unused]] TXiDivisionGEP* FXiDivisionGEP;
    TXiRelationGroupeDivisionGEP* FXiRelationGroupeDivisionGEP;
    [[maybe_unused]] TXiRelationGroupeEleveGEP* FXiRelationGroupeEleveGEP;
    [[maybe_unused]] TXiEleveGEP* FXiEleveGEP;
    [[maybe_unused]] TXiProfesseurGEP* FXiProfesseurGEP;
    [[maybe_unused]] TXiCivilite* FXiCivilite;
    TXiClasse* FXiClasse;
    TXiPartieDeClasse* FXiPartieDeClasse;
    TXiRelationGroupeComposante* FXiRelationGroupeComposante;
};

} // namespace vsm
