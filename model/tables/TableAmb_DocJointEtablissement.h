#pragma once
// The establishment's documents (web addresses or stored files) under distinct published labels.

#include "model/tables/decl/ContenusInternet.h"

namespace vsm {

class TXiDocJointEtablissement : public TXiDocJointEtablissement_Base {
public:
    using TXiDocJointEtablissement_Base::TXiDocJointEtablissement_Base;
};

} // namespace vsm
