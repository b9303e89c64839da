#pragma once
// The establishment's documents linked to news items.

#include "model/tables/decl/ContenusInternet.h"

namespace vsm {

class TXiInternetRelationActualiteDocJointEtablissement
    : public TXiInternetRelationActualiteDocJointEtablissement_Base {
public:
    using TXiInternetRelationActualiteDocJointEtablissement_Base::
        TXiInternetRelationActualiteDocJointEtablissement_Base;
};

} // namespace vsm
