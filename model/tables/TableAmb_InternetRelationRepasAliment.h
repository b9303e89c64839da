#pragma once
// Which foods each meal serves, each at most once.

#include "model/tables/decl/ContenusInternet.h"

namespace vsm {

class TXiInternetRelationRepasAliment : public TXiInternetRelationRepasAliment_Base {
public:
    using TXiInternetRelationRepasAliment_Base::TXiInternetRelationRepasAliment_Base;
};

} // namespace vsm
