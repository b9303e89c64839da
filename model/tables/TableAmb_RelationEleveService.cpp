#include "model/tables/TableAmb_RelationEleveService.h"

namespace vsm {

uint32_t TXiRelationEleveService_Base::ChercherParEleveEtRelation(uint32_t ANumeroEleve,
                                                                 uint32_t ANumeroRelation) const {
    TypeRelationEleveService cle;
    cle.NumeroEleve = ANumeroEleve;
    cle.NumeroRelationPeriodeNotationService = ANumeroRelation;
    return FIndexNumeroEleveNumeroRelationPeriodeNotationService->ChercherPremier(cle, 2);
}

void TXiRelationEleveService_Base::ListerRelationsDEleve(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros) const {
    TypeRelationEleveService cle;
    cle.NumeroEleve = ANumeroEleve;
    ANumeros = FIndexNumeroEleveNumeroRelationPeriodeNotationService->ChercherNumeros(cle, 1);
}

void TXiRelationEleveService_Base::ListerElevesDeRelation(uint32_t ANumeroRelation,
                                                          TCardinalDynArray& ANumeros) const {
    TypeRelationEleveService cle;
    cle.NumeroRelationPeriodeNotationService = ANumeroRelation;
    ANumeros = FIndexNumeroRelationPeriodeNotationServiceNumeroEleve->ChercherNumeros(cle, 1);
}

} // namespace vsm
