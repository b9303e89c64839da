#include "model/tables/TableAmb_RelationStageMaitreDeStage.h"

#include <vector>

namespace vsm {

namespace {

TCardinalDynArray Champ(const TXiRelationStageMaitreDeStage& ATable, const TCardinalDynArray& ARelations,
                        uint32_t TypeRelationStageMaitreDeStage::*AChamp) {
    std::vector<uint32_t> valeurs;
    for (uint32_t n : ARelations)
        valeurs.push_back(ATable.Contenu(n)->*AChamp);
    return TCardinalDynArray(std::span<const uint32_t>(valeurs));
}

} // namespace

uint32_t TXiRelationStageMaitreDeStage::ChercherRelation(uint32_t ANumeroStage, uint32_t ANumeroMaitreDeStage) {
    TypeRelationStageMaitreDeStage cle;
    cle.NumeroStage = ANumeroStage;
    cle.NumeroMaitreDeStage = ANumeroMaitreDeStage;
    return FIndexNumeroStageNumeroMaitreDeStage->ChercherPremier(cle);
}

TCardinalDynArray TXiRelationStageMaitreDeStage::GetNumerosRelationsDuStage(uint32_t ANumeroStage) {
    TypeRelationStageMaitreDeStage cle;
    cle.NumeroStage = ANumeroStage;
    return FIndexNumeroStageOrdreHierarchique->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationStageMaitreDeStage::GetNumerosRelationsDuMaitreDeStage(uint32_t ANumeroMaitreDeStage) {
    TypeRelationStageMaitreDeStage cle;
    cle.NumeroMaitreDeStage = ANumeroMaitreDeStage;
    return FIndexNumeroMaitreDeStageNumeroStage->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationStageMaitreDeStage::GetNumerosMaitresDeStageDuStage(uint32_t ANumeroStage) {
    TypeRelationStageMaitreDeStage cle;
    cle.NumeroStage = ANumeroStage;
    return Champ(*this, FIndexNumeroStageNumeroMaitreDeStage->ChercherNumeros(cle, 1),
                 &TypeRelationStageMaitreDeStage::NumeroMaitreDeStage);
}

TCardinalDynArray TXiRelationStageMaitreDeStage::GetNumerosMaitresDeStageDuStageParOrdre(uint32_t ANumeroStage) {
    return Champ(*this, GetNumerosRelationsDuStage(ANumeroStage), &TypeRelationStageMaitreDeStage::NumeroMaitreDeStage);
}

TCardinalDynArray TXiRelationStageMaitreDeStage::GetNumerosStagesDuMaitreDeStage(uint32_t ANumeroMaitreDeStage) {
    return Champ(*this, GetNumerosRelationsDuMaitreDeStage(ANumeroMaitreDeStage),
                 &TypeRelationStageMaitreDeStage::NumeroStage);
}

} // namespace vsm
