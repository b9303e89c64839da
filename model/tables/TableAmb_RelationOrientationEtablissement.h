#pragma once
// The establishments that offer an orientation path; one link per pair.

#include "model/tables/RecherchesParChamp.h"
#include "model/tables/decl/Orientations.h"

namespace vsm {

class TXiRelationOrientationEtablissement : public TXiRelationOrientationEtablissement_Base {
public:
    using TXiRelationOrientationEtablissement_Base::TXiRelationOrientationEtablissement_Base;

    // The link of that pair; 0 when none.
    uint32_t GetNumeroParOrientationEtablissement(uint32_t ANumeroOrientation, uint32_t ANumeroEtablissement) {
        return NumeroParCouple(FIndexNumeroOrientationNumeroEtablissement,
                               &TypeRelationOrientationEtablissement::NumeroOrientation, ANumeroOrientation,
                               &TypeRelationOrientationEtablissement::NumeroEtablissement, ANumeroEtablissement);
    }
    // The links by one side, in the order of the other side.
    void GetNumerosParNumeroOrientation(uint32_t ANumeroOrientation, TCardinalDynArray& ANumeros) {
        ANumeros = NumerosParPremierChamp(FIndexNumeroOrientationNumeroEtablissement,
                                          &TypeRelationOrientationEtablissement::NumeroOrientation, ANumeroOrientation);
    }
    void GetNumerosParNumeroEtablissement(uint32_t ANumeroEtablissement, TCardinalDynArray& ANumeros) {
        ANumeros =
            NumerosParPremierChamp(FIndexNumeroEtablissementNumeroOrientation,
                                   &TypeRelationOrientationEtablissement::NumeroEtablissement, ANumeroEtablissement);
    }
    // The other side of the links of ANumeroOrientation, in order.
    TCardinalDynArray GetEtablissementsDOrientation(uint32_t ANumeroOrientation) {
        return ChampParPremierChamp(FIndexNumeroOrientationNumeroEtablissement,
                                    &TypeRelationOrientationEtablissement::NumeroOrientation, ANumeroOrientation,
                                    &TypeRelationOrientationEtablissement::NumeroEtablissement);
    }
};

} // namespace vsm
