#pragma once
// The establishment's documents linked to events.

#include "model/tables/decl/ContenusInternet.h"

namespace vsm {

class TXiInternetRelationEvenementDocJointEtablissement
    : public TXiInternetRelationEvenementDocJointEtablissement_Base {
public:
    using TXiInternetRelationEvenementDocJointEtablissement_Base::
        TXiInternetRelationEvenementDocJointEtablissement_Base;
};

} // namespace vsm
