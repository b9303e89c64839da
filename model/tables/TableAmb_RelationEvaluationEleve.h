#pragma once
// Each student's result for an evaluation item: the acquisition level
// reached (0 for none), the date and the teacher's remark. A student has at
// most one result per item.

#include "model/tables/decl/Evaluations.h"

namespace vsm {

class TXiRelationEvaluationEleve : public TXiRelationEvaluationEleve_Base {
public:
    using TXiRelationEvaluationEleve_Base::TXiRelationEvaluationEleve_Base;

    // 0 when none.
    uint32_t ChercherParItemEtEleve(uint32_t AItem, uint32_t AEleve) const;

    // By item number.
    TCardinalDynArray ListerParEleve(uint32_t AEleve) const;
    // By student number.
    TCardinalDynArray ListerParItem(uint32_t AItem) const;
    TCardinalDynArray ListerParNiveauDAcquisition(uint32_t ANiveau) const;
    // The students of the item's results, by student number.
    TCardinalDynArray ListerElevesDeItem(uint32_t AItem) const;
    TypeEnsembleCardinal EnsembleElevesDeItem(uint32_t AItem) const;

    // Ascending, without repeats: the earlier-year items assessing the sub-item
    // (competence) for which the student has a result, and their evaluations.
    TCardinalDynArray ListerItemsHistoriquesDeSousItemPourEleve(uint32_t AEleve, uint32_t ASousItem) const;
    TCardinalDynArray ListerEvaluationsHistoriquesDeSousItemPourEleve(uint32_t AEleve, uint32_t ASousItem) const;
    TCardinalDynArray ListerItemsHistoriquesDeCompetencePourEleve(uint32_t AEleve, uint32_t ACompetence) const;
    TCardinalDynArray ListerEvaluationsHistoriquesDeCompetencePourEleve(uint32_t AEleve, uint32_t ACompetence) const;

private:
    // AEvaluations: the evaluation numbers instead of the items.
    TCardinalDynArray ItemsHistoriquesPourEleve(uint32_t AEleve, uint32_t ASousItem, uint32_t ACompetence,
                                                bool AEvaluations) const;
};

} // namespace vsm
