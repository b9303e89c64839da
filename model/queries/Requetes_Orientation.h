#pragma once
// The orientation lines of the students of a level for one stage whose given
// field is filled, the wishes beyond a rank, and the students without a line
// for a stage.

#include "model/tables/decl/PeriodesNotation.h"
#include "store/xi/BaseXi.h"

#include <span>

namespace vsm {

class TRequetesEleve;
class TXiOrientationEleve;
struct TypeOrientationEleve;

class TRequetesOrientation : public TRequetesXi {
public:
    TRequetesOrientation(TBaseXi* ABase, TXiOrientationEleve* AXiOrientationEleve, TRequetesEleve* ARequetesEleve);

    // AChamp: 0 speciality, 1 option, 2 establishment, 3 comment, 4 council's
    // opinion, 5 detailed opinion; any other value takes nothing.
    void GetOrientationsDeNiveauAvecChamp(uint32_t ANiveau, TypeGenreOrientation AGenreOrientation, uint8_t AChamp,
                                          TCardinalDynArray& AOrientations) const;
    // AChamp: 1 speciality, 2 option, 3 establishment, 4 comment, 5 zone, 6
    // parents' answer; 0 and any other value take nothing. The council's
    // decision also takes the final decision and the actual orientation.
    void GetDecisionsDeNiveauAvecChamp(uint32_t ANiveau, TypeGenreOrientation AGenreOrientation, uint8_t AChamp,
                                       TCardinalDynArray& AOrientations) const;
    // The lines of ranks ARang + 1 to 4 of the level's students, ascending.
    void GetVoeuxDeNiveauAuDelaDuRang(uint32_t ANiveau, TypeGenreOrientation AGenreOrientation, uint32_t ARang,
                                      TCardinalDynArray& AOrientations) const;
    int32_t CompterVoeuxDeNiveauAuDelaDuRang(uint32_t ANiveau, TypeGenreOrientation AGenreOrientation,
                                             uint32_t ARang) const;
    // The students of AEleves with no line for the stage, ascending.
    void GetElevesSansOrientation(std::span<const uint32_t> AEleves, TypeGenreOrientation AGenreOrientation,
                                  TCardinalDynArray& AResult) const;

private:
    template <class Filtre>
    void GetDeNiveau(uint32_t ANiveau, Filtre AFiltre, TCardinalDynArray& AOrientations) const;

    TXiOrientationEleve* FXiOrientationEleve;
    TRequetesEleve* FRequetesEleve;
};

} // namespace vsm
