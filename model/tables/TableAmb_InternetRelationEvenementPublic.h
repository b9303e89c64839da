#pragma once
// The audience of the web space's calendar events, member by member. A member
// is named by its kind and its number in the table the base registers for
// that kind, and is listed once per event.

#include "model/tables/Type_EspaceInternet.h"

namespace vsm {

class TXiInternetRelationEvenementPublic : public TXiInternetRelationEvenementPublic_Base {
public:
    using TXiInternetRelationEvenementPublic_Base::TXiInternetRelationEvenementPublic_Base;
};

} // namespace vsm
