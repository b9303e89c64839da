#pragma once
// Board regimes: which students take a meal at a date, and which regimes and
// meals are in use. A student takes a meal on a day when his regime includes
// it, his weekly regime holds it for that day of the grid and the half-day of
// the meal (morning for lunch, afternoon for dinner) is worked.

#include "core/containers/DynArray.h"
#include "model/tables/decl/ReferencesEleve.h"
#include "store/xi/BaseXi.h"

namespace vsm {

class TParametresGrille;
class TRequetesEleve;
class TRequetesPlaces;
class TXiClasse;
class TXiEleve;
class TXiRegimeEleve;
struct TypeEleve;

class TRequetesRegimeEleve : public TRequetesXi {
public:
    TRequetesRegimeEleve(TBaseXi* ABase, TXiClasse* AXiClasse, TXiEleve* AXiEleve, TXiRegimeEleve* AXiRegimeEleve,
                         TParametresGrille* AParametresGrille, TRequetesEleve* ARequetesEleve,
                         TRequetesPlaces* ARequetesPlaces);

    // The students who have not left before ADate, whose regime and weekly
    // regime include the meal that day, and who have a class at ADate (AClasse
    // when not 0, a visible one with AVisiblesSeulement). Ascending.
    void GetElevesMangeantALaDate(uint32_t AClasse, TypeGenreRepasEleve ARepas, bool AVisiblesSeulement,
                                  TDateTime ADate, TCardinalDynArray& AEleves) const;
    // Public holidays count as days without meals.
    bool MangeALaDate(uint32_t AEleve, TypeGenreRepasEleve ARepas, TDateTime ADate) const;
    // Day by day from the day of ADebut to AFin.
    bool MangeEntreLesDates(TypeGenreRepasEleve ARepas, uint32_t AEleve, TDateTime ADebut, TDateTime AFin) const;

    // The regime exists and a student has it in his current schooling.
    bool RegimeAEleves(uint32_t ARegime) const;
    // The regimes that students have; 0 too with AAvecAucun when a student has none.
    void GetRegimesUtilises(bool AAvecAucun, TCardinalDynArray& ARegimes) const;
    uint32_t NombreRegimesUtilises(bool AAvecAucun) const;
    bool ExisteElevesInternes() const;
    bool ExisteElevesRepasMidi() const;
    bool ExisteElevesRepasSoir() const;

private:
    TCardinalDynArray ElevesDuRegime(uint32_t ARegime) const;
    bool RepasDuJour(const TypeEleve& AEleve, TypeGenreRepasEleve ARepas, TDateTime ADate) const;
    template <class Filtre>
    bool ExisteElevesDeRegimeSi(Filtre AFiltre) const;

    TXiClasse* FXiClasse;
    TXiEleve* FXiEleve;
    TXiRegimeEleve* FXiRegimeEleve;
    TParametresGrille* FParametresGrille;
    TRequetesEleve* FRequetesEleve;
    TRequetesPlaces* FRequetesPlaces;
};

} // namespace vsm
