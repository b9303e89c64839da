#include "model/tables/TableAmb_InternetRelationActualiteDocJointEtablissement.h"

namespace vsm {

void TXiInternetRelationActualiteDocJointEtablissement_Base::GetNumerosParNumeroDocJointEtablissement(
    uint32_t ANumeroDoc, TCardinalDynArray& ANumeros) const {
    TypeInternetRelationActualiteDocJointEtablissement cle;
    cle.NumeroDocJointEtablissement = ANumeroDoc;
    ANumeros = FIndexDocActualite->ChercherNumeros(cle, 1);
}

void TXiInternetRelationActualiteDocJointEtablissement_Base::GetNumerosParNumeroInternetActualite(
    uint32_t ANumeroActualite, TCardinalDynArray& ANumeros) const {
    TypeInternetRelationActualiteDocJointEtablissement cle;
    cle.NumeroInternetActualite = ANumeroActualite;
    ANumeros = FIndexActualite->ChercherNumeros(cle, 1);
}

} // namespace vsm
