// The ECTS credits a student obtained for a teaching service over a period.

#include "model/tables/decl/MentionsEtExamens.h"

namespace vsm {

uint32_t TXiECTSEleve_Base::GetNumeroParEleveService(uint32_t ANumeroEleve,
                                                     uint32_t ANumeroRelationPeriodeNotationService) {
    TypeECTSEleve cle;
    cle.NumeroEleve = ANumeroEleve;
    cle.NumeroRelationPeriodeNotationService = ANumeroRelationPeriodeNotationService;
    return FIndexNumeroEleveNumeroRelationPeriodeNotationService->ChercherPremier(cle);
}

TCardinalDynArray TXiECTSEleve_Base::GetNumerosParNumeroRelationPeriodeNotationService(uint32_t ANumero) {
    TypeECTSEleve cle;
    cle.NumeroRelationPeriodeNotationService = ANumero;
    return FIndexNumeroRelationPeriodeNotationService->ChercherNumeros(cle);
}

} // namespace vsm
