#pragma once
// The first foreign languages each establishment teaches; one link per pair.

#include "model/tables/RecherchesParChamp.h"
#include "model/tables/decl/Orientations.h"

namespace vsm {

class TXiRelationEtablissementLV1 : public TXiRelationEtablissementLV1_Base {
public:
    using TXiRelationEtablissementLV1_Base::TXiRelationEtablissementLV1_Base;

    // The link of that pair; 0 when none.
    uint32_t GetNumeroParEtablissementLV1(uint32_t ANumeroEtablissement, uint32_t ANumeroLV1) {
        return NumeroParCouple(FIndexNumeroEtablissementNumeroLV1, &TypeRelationEtablissementLV1::NumeroEtablissement,
                               ANumeroEtablissement, &TypeRelationEtablissementLV1::NumeroLV1, ANumeroLV1);
    }
    // The links by one side, in the order of the other side.
    void GetNumerosParNumeroEtablissement(uint32_t ANumeroEtablissement, TCardinalDynArray& ANumeros) {
        ANumeros = NumerosParPremierChamp(FIndexNumeroEtablissementNumeroLV1,
                                          &TypeRelationEtablissementLV1::NumeroEtablissement, ANumeroEtablissement);
    }
    void GetNumerosParNumeroLV1(uint32_t ANumeroLV1, TCardinalDynArray& ANumeros) {
        ANumeros = NumerosParPremierChamp(FIndexNumeroLV1NumeroEtablissement, &TypeRelationEtablissementLV1::NumeroLV1,
                                          ANumeroLV1);
    }
    // The other side of the links of ANumeroEtablissement, in order.
    TCardinalDynArray GetLV1DEtablissement(uint32_t ANumeroEtablissement) {
        return ChampParPremierChamp(FIndexNumeroEtablissementNumeroLV1,
                                    &TypeRelationEtablissementLV1::NumeroEtablissement, ANumeroEtablissement,
                                    &TypeRelationEtablissementLV1::NumeroLV1);
    }
};

} // namespace vsm
