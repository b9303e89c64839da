#pragma once
// The establishments that offer a speciality; one link per pair.

#include "model/tables/RecherchesParChamp.h"
#include "model/tables/decl/Orientations.h"

namespace vsm {

class TXiRelationSpecialiteEtablissement : public TXiRelationSpecialiteEtablissement_Base {
public:
    using TXiRelationSpecialiteEtablissement_Base::TXiRelationSpecialiteEtablissement_Base;

    // The link of that pair; 0 when none.
    uint32_t GetNumeroParSpecialiteEtablissement(uint32_t ANumeroSpecialite, uint32_t ANumeroEtablissement) {
        return NumeroParCouple(FIndexNumeroSpecialiteNumeroEtablissement,
                               &TypeRelationSpecialiteEtablissement::NumeroSpecialite, ANumeroSpecialite,
                               &TypeRelationSpecialiteEtablissement::NumeroEtablissement, ANumeroEtablissement);
    }
    // The links by one side, in the order of the other side.
    void GetNumerosParNumeroSpecialite(uint32_t ANumeroSpecialite, TCardinalDynArray& ANumeros) {
        ANumeros = NumerosParPremierChamp(FIndexNumeroSpecialiteNumeroEtablissement,
                                          &TypeRelationSpecialiteEtablissement::NumeroSpecialite, ANumeroSpecialite);
    }
    void GetNumerosParNumeroEtablissement(uint32_t ANumeroEtablissement, TCardinalDynArray& ANumeros) {
        ANumeros =
            NumerosParPremierChamp(FIndexNumeroEtablissementNumeroSpecialite,
                                   &TypeRelationSpecialiteEtablissement::NumeroEtablissement, ANumeroEtablissement);
    }
    // The other side of the links of ANumeroSpecialite, in order.
    TCardinalDynArray GetEtablissementsDeSpecialite(uint32_t ANumeroSpecialite) {
        return ChampParPremierChamp(FIndexNumeroSpecialiteNumeroEtablissement,
                                    &TypeRelationSpecialiteEtablissement::NumeroSpecialite, ANumeroSpecialite,
                                    &TypeRelationSpecialiteEtablissement::NumeroEtablissement);
    }
};

} // namespace vsm
