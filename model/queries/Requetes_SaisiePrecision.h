#pragma once
// The queries on the precisions entered on course-resource links (none so far).

#include "store/xi/BaseXi.h"

namespace vsm {

class TXiRelationCoursRessource;
class TXiSaisiePrecision;

class TRequetesSaisiePrecision : public TRequetesXi {
public:
    TRequetesSaisiePrecision(TBaseXi* ABase, TXiSaisiePrecision* AXiSaisiePrecision,
                             TXiRelationCoursRessource* AXiRelationCoursRessource)
        : TRequetesXi(ABase), FXiSaisiePrecision(AXiSaisiePrecision),
          FXiRelationCoursRessource(AXiRelationCoursRessource) {}

private:
    [[maybe_unused]] TXiSaisiePrecision* FXiSaisiePrecision;
    [[maybe_unused]] TXiRelationCoursRessource* FXiRelationCoursRessource;
};

} // namespace vsm
