#pragma once
// The web space's news items, each in a category, possibly asking a question
// of its readers; titles are unique whatever their case.

#include "model/tables/Type_EspaceInternet.h"

namespace vsm {

class TXiInternetInfosDiverses : public TXiInternetInfosDiverses_Base {
public:
    using TXiInternetInfosDiverses_Base::TXiInternetInfosDiverses_Base;
};

} // namespace vsm
