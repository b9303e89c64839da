#pragma once
// The elements of a pillar at a level: each groups the competences of one
// pillar worked on at one level, in an order of its own.

#include "model/tables/TableAmb_Palier.h"
#include "model/tables/TableAmb_PilierDeCompetence.h"

namespace vsm {

class TXiElementPilierDeCompetence : public TXiElementPilierDeCompetence_Base {
public:
    using TXiElementPilierDeCompetence_Base::TXiElementPilierDeCompetence_Base;

    // 0 when none.
    uint32_t ChercherParPilierPalierOrdre(uint32_t APilier, uint32_t APalier, int32_t AOrdre);
    // The elements of a level, of a pillar, by number.
    void ListerParPalier(uint32_t APalier, TCardinalDynArray& ANumeros);
    void ListerParPilier(uint32_t APilier, TCardinalDynArray& ANumeros);
    // The elements of one pillar at one level by order, from order 0 on: an
    // element placed before 0 is not listed.
    void ListerParPilierEtPalier(uint32_t APilier, uint32_t APalier, TCardinalDynArray& ANumeros);
    // The highest order among the elements of that pillar and level; 0 when none.
    int32_t DernierOrdre(uint32_t APilier, uint32_t APalier);
    // The pillar's code, "." and the next ident; EExceptionArticleInexistant
    // when the pillar does not exist. The code is not checked for uniqueness.
    QString NouveauCodeReference(uint32_t APilier) const;

    // The pillar table's answer for the element's pillar; False for a missing element.
    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override;
};

} // namespace vsm
