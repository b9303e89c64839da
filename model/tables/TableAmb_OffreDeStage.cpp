#include "model/tables/TableAmb_OffreDeStage.h"

namespace vsm {

TCardinalDynArray TXiOffreDeStage::GetNumerosOffresDEntreprise(uint32_t ANumeroEntreprise) {
    TypeOffreDeStage cle;
    cle.NumeroEntreprise = ANumeroEntreprise;
    return FIndexNumeroEntrepriseNumeroTypeDeStage->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiOffreDeStage::GetNumerosOffresDeType(uint32_t ANumeroTypeDeStage) {
    TypeOffreDeStage cle;
    cle.NumeroTypeDeStage = ANumeroTypeDeStage;
    return FIndexNumeroTypeDeStageNumeroEntreprise->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiOffreDeStage::GetNumerosOffresDeSujet(uint32_t ANumeroSujetDeStage) {
    TypeOffreDeStage cle;
    cle.NumeroSujetDeStage = ANumeroSujetDeStage;
    return FIndexNumeroSujetDeStage->ChercherNumeros(cle);
}

} // namespace vsm
