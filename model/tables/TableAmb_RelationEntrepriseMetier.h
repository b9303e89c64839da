#pragma once
// The trades each host company practises; one link per pair.

#include "model/tables/RecherchesParChamp.h"
#include "model/tables/decl/Metiers.h"

namespace vsm {

class TXiRelationEntrepriseMetier : public TXiRelationEntrepriseMetier_Base {
public:
    using TXiRelationEntrepriseMetier_Base::TXiRelationEntrepriseMetier_Base;

    // The company's links, by trade.
    void GetNumerosParNumeroEntreprise(uint32_t ANumeroEntreprise, TCardinalDynArray& ANumeros) {
        ANumeros = NumerosParPremierChamp(FIndexNumeroEntrepriseNumeroMetier,
                                          &TypeRelationEntrepriseMetier::NumeroEntreprise, ANumeroEntreprise);
    }
    // The trade's links, by number.
    void GetNumerosParNumeroMetier(uint32_t ANumeroMetier, TCardinalDynArray& ANumeros) {
        ANumeros =
            NumerosParPremierChamp(FIndexNumeroMetier, &TypeRelationEntrepriseMetier::NumeroMetier, ANumeroMetier);
    }
    // The company's trades, in order.
    TCardinalDynArray GetMetiersDEntreprise(uint32_t ANumeroEntreprise) {
        return ChampParPremierChamp(FIndexNumeroEntrepriseNumeroMetier, &TypeRelationEntrepriseMetier::NumeroEntreprise,
                                    ANumeroEntreprise, &TypeRelationEntrepriseMetier::NumeroMetier);
    }
};

} // namespace vsm
