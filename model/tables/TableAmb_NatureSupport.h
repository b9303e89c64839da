#pragma once
// The natures of teachers' posts: four predefined natures and the user's own.

#include "model/tables/OriginesPredefinies.h"
#include "model/tables/decl/Modalites.h"

namespace vsm {

class TXiNatureSupport : public TXiAvecOriginesPredefinies<TXiNatureSupport_Base, OCNS_Pre_SNB> {
public:
    using TXiAvecOriginesPredefinies::TXiAvecOriginesPredefinies;
};

} // namespace vsm
