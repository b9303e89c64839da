#pragma once
// The foods of the canteen menus, each with its kind of dish; a name is unique.

#include "model/tables/decl/ContenusInternet.h"

namespace vsm {

class TXiInternetAliment : public TXiInternetAliment_Base {
public:
    using TXiInternetAliment_Base::TXiInternetAliment_Base;
};

} // namespace vsm
