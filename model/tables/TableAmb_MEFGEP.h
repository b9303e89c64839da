#pragma once
// The formations delivered by the ministry import, unique by their two codes.

#include "model/tables/decl/ImportMinistere.h"

namespace vsm {

class TXiMEFGEP : public TXiMEFGEP_Base {
public:
    using TXiMEFGEP_Base::TXiMEFGEP_Base;

    // The formations of that statistical group (0: those without one), in index order.
    TCardinalDynArray GetNumerosParMEFStat4(uint32_t ANumeroMEFStat4);
};

} // namespace vsm
