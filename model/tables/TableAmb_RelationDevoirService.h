#pragma once
// In which teaching service an assessment is counted, and in which principal
// and secondary grading period. A new relation points to the official first
// trimester (0 before the official periods are registered, which the
// required reference then refuses).

#include "model/tables/TableAmb_Devoir.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_Service.h"
#include "model/tables/decl/RelationsServices.h"

namespace vsm {

class TXiRelationDevoirService : public TXiRelationDevoirService_Base {
public:
    using TXiRelationDevoirService_Base::TXiRelationDevoirService_Base;

    // The smallest service number the assessment counts in; 0 when none.
    uint32_t GetServiceDeDevoir(uint32_t ANumeroDevoir) const;

protected:
    void InitialiserArticleVide(TypeRelationDevoirService& AArticle) override;
};

} // namespace vsm
