#pragma once
// The travel time between two sites of the school. A route is stored once,
// from A to B (the route B to A is another article): both lookups are needed
// to find every route touching a site.

#include "model/tables/decl/PreferencesEmploiDuTemps.h"

namespace vsm {

class TXiTrajetSite : public TXiTrajetSite_Base {
public:
    using TXiTrajetSite_Base::TXiTrajetSite_Base;
};

} // namespace vsm
