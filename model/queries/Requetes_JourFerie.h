#pragma once
// The public holidays that fall on the days of a course placement.

#include "store/xi/BaseXi.h"

namespace vsm {

class TAssociationCardinalDomaine;
class TParametresAnnee;
class TParametresGrille;
class TRequetesPlaces;
class TXiJourFerie;
struct TypePlaceEtDuree;

class TRequetesJourFerie : public TRequetesXi {
public:
    TRequetesJourFerie(TBaseXi* ABase, TXiJourFerie* AXiJourFerie, TParametresAnnee& AParametresAnnee,
                       TParametresGrille& AParametresGrille, TRequetesPlaces& ARequetesPlaces);

    // Whether a week of the placement's weeks falls on a public holiday (or,
    // with AHorsAnneeCompte, outside the school year). Without AAssociation the
    // first holiday week answers; with it, every holiday week is added to the
    // weeks of its holiday.
    bool GetJoursFeriesDeLEmplacement(const TypePlaceEtDuree& AEmplacement, TAssociationCardinalDomaine* AAssociation,
                                      bool AHorsAnneeCompte);

private:
    TXiJourFerie* FXiJourFerie;
    TParametresAnnee& FParametresAnnee;
    TParametresGrille& FParametresGrille;
    TRequetesPlaces& FRequetesPlaces;
};

} // namespace vsm
