#pragma once
// The options offered with each speciality; one link per pair.

#include "model/tables/RecherchesParChamp.h"
#include "model/tables/decl/Orientations.h"

namespace vsm {

class TXiRelationSpecialiteOption : public TXiRelationSpecialiteOption_Base {
public:
    using TXiRelationSpecialiteOption_Base::TXiRelationSpecialiteOption_Base;

    // The link of that pair; 0 when none.
    uint32_t GetNumeroParSpecialiteOption(uint32_t ANumeroSpecialite, uint32_t ANumeroOption) {
        return NumeroParCouple(FIndexNumeroSpecialiteNumeroOption, &TypeRelationSpecialiteOption::NumeroSpecialite,
                               ANumeroSpecialite, &TypeRelationSpecialiteOption::NumeroOption, ANumeroOption);
    }
    // The links by one side, in the order of the other side.
    void GetNumerosParNumeroSpecialite(uint32_t ANumeroSpecialite, TCardinalDynArray& ANumeros) {
        ANumeros = NumerosParPremierChamp(FIndexNumeroSpecialiteNumeroOption,
                                          &TypeRelationSpecialiteOption::NumeroSpecialite, ANumeroSpecialite);
    }
    void GetNumerosParNumeroOption(uint32_t ANumeroOption, TCardinalDynArray& ANumeros) {
        ANumeros = NumerosParPremierChamp(FIndexNumeroOptionNumeroSpecialite,
                                          &TypeRelationSpecialiteOption::NumeroOption, ANumeroOption);
    }
    // The other side of the links of ANumeroSpecialite, in order.
    TCardinalDynArray GetOptionsDeSpecialite(uint32_t ANumeroSpecialite) {
        return ChampParPremierChamp(FIndexNumeroSpecialiteNumeroOption, &TypeRelationSpecialiteOption::NumeroSpecialite,
                                    ANumeroSpecialite, &TypeRelationSpecialiteOption::NumeroOption);
    }
};

} // namespace vsm
