#pragma once
// The situations each guardian profession admits; one link per pair.

#include "model/tables/RecherchesParChamp.h"
#include "model/tables/decl/Metiers.h"

namespace vsm {

class TXiRelationProfessionSituation : public TXiRelationProfessionSituation_Base {
public:
    using TXiRelationProfessionSituation_Base::TXiRelationProfessionSituation_Base;

    // The link of that pair; 0 when none.
    uint32_t GetNumeroParProfessionSituation(uint32_t ANumeroProfession, uint32_t ANumeroSituation) {
        return NumeroParCouple(FIndexNumeroProfessionNumeroSituation,
                               &TypeRelationProfessionSituation::NumeroProfession, ANumeroProfession,
                               &TypeRelationProfessionSituation::NumeroSituation, ANumeroSituation);
    }
    // The links by one side, in the order of the other side.
    void GetNumerosParNumeroProfession(uint32_t ANumeroProfession, TCardinalDynArray& ANumeros) {
        ANumeros = NumerosParPremierChamp(FIndexNumeroProfessionNumeroSituation,
                                          &TypeRelationProfessionSituation::NumeroProfession, ANumeroProfession);
    }
    void GetNumerosParNumeroSituation(uint32_t ANumeroSituation, TCardinalDynArray& ANumeros) {
        ANumeros = NumerosParPremierChamp(FIndexNumeroSituationNumeroProfession,
                                          &TypeRelationProfessionSituation::NumeroSituation, ANumeroSituation);
    }
    // The situations the profession admits, and the professions that admit a situation, in order.
    TCardinalDynArray GetSituationsDeProfession(uint32_t ANumeroProfession) {
        return ChampParPremierChamp(FIndexNumeroProfessionNumeroSituation,
                                    &TypeRelationProfessionSituation::NumeroProfession, ANumeroProfession,
                                    &TypeRelationProfessionSituation::NumeroSituation);
    }
    TCardinalDynArray GetProfessionsDeSituation(uint32_t ANumeroSituation) {
        return ChampParPremierChamp(FIndexNumeroSituationNumeroProfession,
                                    &TypeRelationProfessionSituation::NumeroSituation, ANumeroSituation,
                                    &TypeRelationProfessionSituation::NumeroProfession);
    }
};

} // namespace vsm
