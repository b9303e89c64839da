#pragma once
// The teachers delivered by the ministry import. A teacher's number in the
// ministry's staff files is unique within one establishment of the base.

#include "model/tables/decl/ImportMinistere.h"

namespace vsm {

class TXiProfesseurGEP : public TXiProfesseurGEP_Base {
public:
    using TXiProfesseurGEP_Base::TXiProfesseurGEP_Base;

    // The teachers of that discipline (0: those without one), in index order.
    TCardinalDynArray GetNumerosParDiscipline(uint32_t ANumeroDiscipline);

protected:
    // No discipline, the base's principal establishment, from the staff files.
    void InitialiserArticleVide(TypeProfesseurGEP& AArticle) override;
};

} // namespace vsm
