#pragma once
// The tutors of each internship, ranked, each with an appraisal.

#include "model/tables/decl/MaitresDeStage.h"

namespace vsm {

class TXiRelationStageMaitreDeStage : public TXiRelationStageMaitreDeStage_Base {
public:
    using TXiRelationStageMaitreDeStage_Base::TXiRelationStageMaitreDeStage_Base;

    // 0 when none.
    uint32_t ChercherRelation(uint32_t ANumeroStage, uint32_t ANumeroMaitreDeStage);
    // The internship's relations, by rank.
    TCardinalDynArray GetNumerosRelationsDuStage(uint32_t ANumeroStage);
    // The person's relations, by internship.
    TCardinalDynArray GetNumerosRelationsDuMaitreDeStage(uint32_t ANumeroMaitreDeStage);
    // The internship's tutors, by person number / by rank.
    TCardinalDynArray GetNumerosMaitresDeStageDuStage(uint32_t ANumeroStage);
    TCardinalDynArray GetNumerosMaitresDeStageDuStageParOrdre(uint32_t ANumeroStage);
    // The person's internships, by internship number.
    TCardinalDynArray GetNumerosStagesDuMaitreDeStage(uint32_t ANumeroMaitreDeStage);
};

} // namespace vsm
