#include "model/tables/TableAmb_RelationStagePeriodeNotation.h"

#include <vector>

namespace vsm {

uint32_t TXiRelationStagePeriodeNotation::ChercherRelation(uint32_t ANumeroStage, uint32_t ANumeroPeriodeNotation) {
    TypeRelationStagePeriodeNotation cle;
    cle.NumeroStage = ANumeroStage;
    cle.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    return FIndexNumeroStageNumeroPeriodeNotation->ChercherPremier(cle);
}

TCardinalDynArray TXiRelationStagePeriodeNotation::GetNumerosRelationsDuStage(uint32_t ANumeroStage) {
    TypeRelationStagePeriodeNotation cle;
    cle.NumeroStage = ANumeroStage;
    return FIndexNumeroStageNumeroPeriodeNotation->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationStagePeriodeNotation::GetNumerosRelationsDePeriode(uint32_t ANumeroPeriodeNotation) {
    TypeRelationStagePeriodeNotation cle;
    cle.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    return FIndexNumeroPeriodeNotation->ChercherNumeros(cle);
}

TCardinalDynArray TXiRelationStagePeriodeNotation::GetNumerosPeriodesDuStage(uint32_t ANumeroStage) {
    std::vector<uint32_t> periodes;
    for (uint32_t n : GetNumerosRelationsDuStage(ANumeroStage))
        periodes.push_back(Contenu(n)->NumeroPeriodeNotation);
    return TCardinalDynArray(std::span<const uint32_t>(periodes));
}

} // namespace vsm
