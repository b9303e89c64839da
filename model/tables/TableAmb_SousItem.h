#pragma once
// The sub-items that refine a competence, in an order of their own; a code,
// when a sub-item has one, names it alone.

#include "model/tables/TableAmb_Competence.h"

namespace vsm {

class TXiSousItem : public TXiSousItem_Base {
public:
    using TXiSousItem_Base::TXiSousItem_Base;

    // 0 when none; an empty ACode is not looked up.
    uint32_t ChercherParCode(const QString& ACode);
    uint32_t ChercherParCompetenceEtOrdre(uint32_t ACompetence, int32_t AOrdre);
    uint32_t ChercherParIdSousItem(const QString& AIdSousItem);
    // The sub-items of a competence by order.
    void ListerParCompetence(uint32_t ACompetence, TCardinalDynArray& ANumeros);
    // The sub-items of each competence of the pillar at the level, competence after competence.
    void ListerParPilierEtPalier(uint32_t APilier, uint32_t APalier, TCardinalDynArray& ANumeros);
    // The highest order among the competence's sub-items; 0 when none.
    int32_t DernierOrdre(uint32_t ACompetence);
    // The element, the pillar of the sub-item's competence; 0 when missing.
    uint32_t NumeroElementPilier(uint32_t ASousItem) const;
    uint32_t NumeroPilier(uint32_t ASousItem) const;

protected:
    TypeModeIndexation DeclIndexCode(const TypeSousItem& AArticle) override;
};

} // namespace vsm
