#include "model/tables/TableAmb_TrajetSite.h"

namespace vsm {

void TXiTrajetSite_Base::GetNumerosParNumeroSiteA(uint32_t ANumeroSite, TCardinalDynArray& ANumeros) {
    TypeTrajetSite cle;
    cle.NumeroSiteA = ANumeroSite;
    ANumeros = FIndexSitesAB->ChercherNumeros(cle, 1);
}

void TXiTrajetSite_Base::GetNumerosParNumeroSiteB(uint32_t ANumeroSite, TCardinalDynArray& ANumeros) {
    TypeTrajetSite cle;
    cle.NumeroSiteB = ANumeroSite;
    ANumeros = FIndexSitesBA->ChercherNumeros(cle, 1);
}

} // namespace vsm
