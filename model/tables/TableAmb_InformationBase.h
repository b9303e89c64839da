#pragma once
// The history of the operations done on a base (creation, conversions,
// imports, merges, year changes), newest first in its index.

#include "model/tables/Type_InformationBase.h"

namespace vsm {

class TXiInformationBase : public TXiInformationBase_Base {
public:
    using TXiInformationBase_Base::TXiInformationBase_Base;

    // The date of the oldest operation; 0 when the history is empty.
    TDateTime DatePremiereOperation() const;
    static bool EstOperationAutomatique(const TypeInformationBase& AInfo);

protected:
    // Now, not yet defined, successful, by the running program.
    void InitialiserArticleVide(TypeInformationBase& AArticle) override;
};

} // namespace vsm
