#include "model/tables/TableAmb_InternetRelationRepasAliment.h"

namespace vsm {

uint32_t TXiInternetRelationRepasAliment_Base::GetNumeroParRepasAliment(uint32_t ANumeroRepas,
                                                                        uint32_t ANumeroAliment) const {
    TypeInternetRelationRepasAliment cle;
    cle.NumeroInternetRepas = ANumeroRepas;
    cle.NumeroInternetAliment = ANumeroAliment;
    return FIndexRepasAliment->ChercherPremier(cle);
}

void TXiInternetRelationRepasAliment_Base::GetNumerosParNumeroInternetRepas(uint32_t ANumeroRepas,
                                                                            TCardinalDynArray& ANumeros) const {
    TypeInternetRelationRepasAliment cle;
    cle.NumeroInternetRepas = ANumeroRepas;
    ANumeros = FIndexRepasAliment->ChercherNumeros(cle, 1);
}

void TXiInternetRelationRepasAliment_Base::GetNumerosParNumeroInternetAliment(uint32_t ANumeroAliment,
                                                                              TCardinalDynArray& ANumeros) const {
    TypeInternetRelationRepasAliment cle;
    cle.NumeroInternetAliment = ANumeroAliment;
    ANumeros = FIndexAlimentRepas->ChercherNumeros(cle, 1);
}

} // namespace vsm
