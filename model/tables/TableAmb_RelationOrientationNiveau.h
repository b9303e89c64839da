#pragma once
// The orientation paths open from each level, each with a nature or none; a
// path is listed once per level.

#include "model/tables/RecherchesParChamp.h"
#include "model/tables/decl/Orientations.h"

namespace vsm {

class TXiRelationOrientationNiveau : public TXiRelationOrientationNiveau_Base {
public:
    using TXiRelationOrientationNiveau_Base::TXiRelationOrientationNiveau_Base;

    // The level's links, by path.
    void GetNumerosParNumeroNiveau(uint32_t ANumeroNiveau, TCardinalDynArray& ANumeros) {
        ANumeros = NumerosParPremierChamp(FIndexNumeroNiveauNumeroOrientation,
                                          &TypeRelationOrientationNiveau::NumeroNiveau, ANumeroNiveau);
    }
    // The path's links, by level.
    void GetNumerosParNumeroOrientation(uint32_t ANumeroOrientation, TCardinalDynArray& ANumeros) {
        ANumeros = NumerosParPremierChamp(FIndexNumeroOrientationNumeroNiveau,
                                          &TypeRelationOrientationNiveau::NumeroOrientation, ANumeroOrientation);
    }
    void GetNumerosParNumeroNature(uint32_t ANumeroNature, TCardinalDynArray& ANumeros) {
        ANumeros =
            NumerosParPremierChamp(FIndexNumeroNature, &TypeRelationOrientationNiveau::NumeroNature, ANumeroNature);
    }
    // The paths open from the level, in order.
    TCardinalDynArray GetOrientationsDeNiveau(uint32_t ANumeroNiveau) {
        return ChampParPremierChamp(FIndexNumeroNiveauNumeroOrientation, &TypeRelationOrientationNiveau::NumeroNiveau,
                                    ANumeroNiveau, &TypeRelationOrientationNiveau::NumeroOrientation);
    }
};

} // namespace vsm
