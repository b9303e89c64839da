#pragma once
// The internship sessions of former years, which keep their internships
// attached after the year change.

#include "model/tables/decl/Stages.h"

namespace vsm {

class TXiSessionDeStageHistorique : public TXiSessionDeStageHistorique_Base {
public:
    using TXiSessionDeStageHistorique_Base::TXiSessionDeStageHistorique_Base;

    // The archived sessions of the year, by kind of internship then label.
    TCardinalDynArray GetNumerosDeLAnnee(int32_t AAnnee);
    // The years of the archived sessions, ascending, each once.
    TIntegerDynArray GetAnnees();
};

} // namespace vsm
