#pragma once
// The audience of the web space's news items, member by member, with a read
// mark. A member is named by its kind and its number in the table the base
// registers for that kind, and is listed once per item.

#include "model/tables/Type_EspaceInternet.h"

namespace vsm {

class TXiInternetRelationActualitePublic : public TXiInternetRelationActualitePublic_Base {
public:
    using TXiInternetRelationActualitePublic_Base::TXiInternetRelationActualitePublic_Base;
};

} // namespace vsm
