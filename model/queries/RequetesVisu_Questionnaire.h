#pragma once
// The display texts of questionnaires (none so far).

#include "store/xi/BaseXi.h"

namespace vsm {

class TXiQuestionnaire;

class TRequetesVisuQuestionnaire : public TRequetesVisu {
public:
    TRequetesVisuQuestionnaire(TBaseXi* ABase, TXiQuestionnaire* AXiQuestionnaire)
        : TRequetesVisu(ABase), FXiQuestionnaire(AXiQuestionnaire) {}

private:
    [[maybe_unused]] TXiQuestionnaire* FXiQuestionnaire;
};

} // namespace vsm
