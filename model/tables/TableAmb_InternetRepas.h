#pragma once
// The meals of the canteen menus, at most one per date-time.

#include "model/tables/decl/ContenusInternet.h"

namespace vsm {

class TXiInternetRepas : public TXiInternetRepas_Base {
public:
    using TXiInternetRepas_Base::TXiInternetRepas_Base;
};

} // namespace vsm
