#pragma once
// The formations, each of one level, to which a student's current and
// previous schooling point; imported from the ministry or made by hand.

#include "model/tables/decl/Scolarite.h"

namespace vsm {

class TXiMEF : public TXiMEF_Base {
public:
    using TXiMEF_Base::TXiMEF_Base;

    // The formation of those two codes (case ignored); 0 when none.
    uint32_t GetNumeroParCodes(const QString& ACode, const QString& ACode2);
    // The formations made from that imported formation, in index order.
    TCardinalDynArray GetNumerosParMEFGEP(uint32_t ANumeroMEFGEP);
    // The formations of that level (0: those without one), ordered by code.
    TCardinalDynArray GetNumerosParNiveau(uint32_t ANumeroNiveau);

protected:
    // The forecast settings' number of students per class.
    void InitialiserArticleVide(TypeMEF& AArticle) override;
};

} // namespace vsm
