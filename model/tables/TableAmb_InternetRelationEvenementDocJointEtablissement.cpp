#include "model/tables/TableAmb_InternetRelationEvenementDocJointEtablissement.h"

namespace vsm {

void TXiInternetRelationEvenementDocJointEtablissement_Base::GetNumerosParNumeroDocJointEtablissement(
    uint32_t ANumeroDoc, TCardinalDynArray& ANumeros) const {
    TypeInternetRelationEvenementDocJointEtablissement cle;
    cle.NumeroDocJointEtablissement = ANumeroDoc;
    ANumeros = FIndexDocEvenement->ChercherNumeros(cle, 1);
}

void TXiInternetRelationEvenementDocJointEtablissement_Base::GetNumerosParNumeroInternetEvenement(
    uint32_t ANumeroEvenement, TCardinalDynArray& ANumeros) const {
    TypeInternetRelationEvenementDocJointEtablissement cle;
    cle.NumeroInternetEvenement = ANumeroEvenement;
    ANumeros = FIndexEvenement->ChercherNumeros(cle, 1);
}

} // namespace vsm
