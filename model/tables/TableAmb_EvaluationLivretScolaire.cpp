#include "model/tables/TableAmb_EvaluationLivretScolaire.h"

namespace vsm {

uint32_t TXiEvaluationLivretScolaire::GetNumero(uint32_t ANumeroEleve, uint32_t ANumeroItem) const {
    TypeEvaluationLivretScolaire cle;
    cle.NumeroEleve = ANumeroEleve;
    cle.NumeroItemLivretScolaire = ANumeroItem;
    return FIndexEleveItem->ChercherPremier(cle, 2);
}

int32_t TXiEvaluationLivretScolaire::GetEvaluation(uint32_t ANumeroEleve, uint32_t ANumeroItem) const {
    return GetEvaluationDeNumero(GetNumero(ANumeroEleve, ANumeroItem));
}

TCardinalDynArray TXiEvaluationLivretScolaire::ListerParEleve(uint32_t ANumeroEleve) const {
    TypeEvaluationLivretScolaire cle;
    cle.NumeroEleve = ANumeroEleve;
    return FIndexEleveItem->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiEvaluationLivretScolaire::ListerParItem(uint32_t ANumeroItem) const {
    TypeEvaluationLivretScolaire cle;
    cle.NumeroItemLivretScolaire = ANumeroItem;
    return FIndexItem->ChercherNumeros(cle, 1);
}

} // namespace vsm
