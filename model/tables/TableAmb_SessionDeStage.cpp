#include "model/tables/TableAmb_SessionDeStage.h"

#include "model/tables/TableAmb_TypeDeStage.h"

namespace vsm {

uint32_t TXiSessionDeStage::GetNumeroTypeDeStageParDefaut() const { return FXiTypeDeStage->NumeroTypeParDefaut(); }

TCardinalDynArray TXiSessionDeStage::GetNumerosSessionsDeType(uint32_t ANumeroTypeDeStage) {
    TypeSessionDeStage cle;
    cle.NumeroTypeDeStage = ANumeroTypeDeStage;
    return FIndexNumeroTypeDeStageLibelle->ChercherNumeros(cle, 1);
}

uint32_t TXiSessionDeStage::ChercherParLibelle(uint32_t ANumeroTypeDeStage, const QString& ALibelle, bool AApproche) {
    TypeSessionDeStage cle;
    cle.NumeroTypeDeStage = ANumeroTypeDeStage;
    if (AApproche)
        return ChercherParLibelleTolerant(FIndexNumeroTypeDeStageLibelle, ALibelle, &cle);
    cle.Libelle = ALibelle;
    return FIndexNumeroTypeDeStageLibelle->ChercherPremier(cle);
}

void TXiSessionDeStage::InitialiserArticleVide(TypeSessionDeStage& AArticle) {
    TXiSessionDeStage_Base::InitialiserArticleVide(AArticle);
    AArticle.NumeroTypeDeStage = GetNumeroTypeDeStageParDefaut();
}

} // namespace vsm
