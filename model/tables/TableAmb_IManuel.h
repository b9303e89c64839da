#pragma once
// The digital textbooks of the publishers' service that a teacher holds. The
// state codes come from that service and mean nothing to the table.

#include "model/tables/decl/TravauxMemosEtManuels.h"

namespace vsm {

class TXiIManuel : public TXiIManuel_Base {
public:
    using TXiIManuel_Base::TXiIManuel_Base;

    void InitialiserArticleVide(TypeIManuel& AArticle) override;
};

} // namespace vsm
