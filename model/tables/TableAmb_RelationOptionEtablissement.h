#pragma once
// The establishments that offer an option of a speciality; one link per pair.

#include "model/tables/RecherchesParChamp.h"
#include "model/tables/decl/Orientations.h"

namespace vsm {

class TXiRelationOptionEtablissement : public TXiRelationOptionEtablissement_Base {
public:
    using TXiRelationOptionEtablissement_Base::TXiRelationOptionEtablissement_Base;

    // The link of that pair; 0 when none.
    uint32_t GetNumeroParOptionEtablissement(uint32_t ANumeroRelationSpecialiteOption, uint32_t ANumeroEtablissement) {
        return NumeroParCouple(FIndexNumeroRelationSpecialiteOptionNumeroEtablissement,
                               &TypeRelationOptionEtablissement::NumeroRelationSpecialiteOption,
                               ANumeroRelationSpecialiteOption, &TypeRelationOptionEtablissement::NumeroEtablissement,
                               ANumeroEtablissement);
    }
    // The links by one side, in the order of the other side.
    void GetNumerosParNumeroRelationSpecialiteOption(uint32_t ANumeroRelationSpecialiteOption,
                                                     TCardinalDynArray& ANumeros) {
        ANumeros = NumerosParPremierChamp(FIndexNumeroRelationSpecialiteOptionNumeroEtablissement,
                                          &TypeRelationOptionEtablissement::NumeroRelationSpecialiteOption,
                                          ANumeroRelationSpecialiteOption);
    }
    void GetNumerosParNumeroEtablissement(uint32_t ANumeroEtablissement, TCardinalDynArray& ANumeros) {
        ANumeros = NumerosParPremierChamp(FIndexNumeroEtablissementNumeroRelationSpecialiteOption,
                                          &TypeRelationOptionEtablissement::NumeroEtablissement, ANumeroEtablissement);
    }
    // The other side of the links of ANumeroRelationSpecialiteOption, in order.
    TCardinalDynArray GetEtablissementsDOption(uint32_t ANumeroRelationSpecialiteOption) {
        return ChampParPremierChamp(FIndexNumeroRelationSpecialiteOptionNumeroEtablissement,
                                    &TypeRelationOptionEtablissement::NumeroRelationSpecialiteOption,
                                    ANumeroRelationSpecialiteOption,
                                    &TypeRelationOptionEtablissement::NumeroEtablissement);
    }
};

} // namespace vsm
