#pragma once
// The teachers an inspector follows: those of the inspector's disciplines.

#include "core/containers/DynArray.h"
#include "store/xi/BaseXi.h"

#include <cstdint>

namespace vsm {

class TXiDiscipline;
class TXiInspecteurPedagogique;
class TXiProfesseur;
class TXiRelationInspecteurDiscipline;

class TRequetesInspecteur : public TRequetesXi {
public:
    TRequetesInspecteur(TBaseXi* ABase, TXiDiscipline* AXiDiscipline,
                        TXiInspecteurPedagogique* AXiInspecteurPedagogique, TXiProfesseur* AXiProfesseur,
                        TXiRelationInspecteurDiscipline* AXiRelationInspecteurDiscipline);

    // Ascending, without repeats; empty for the inspector 0.
    void GetProfesseursDInspecteur(uint32_t AInspecteur, TCardinalDynArray& AProfesseurs) const;

private:
    TXiDiscipline* FXiDiscipline;
    TXiInspecteurPedagogique* FXiInspecteurPedagogique;
    TXiProfesseur* FXiProfesseur;
    TXiRelationInspecteurDiscipline* FXiRelationInspecteurDiscipline;
};

} // namespace vsm
