#pragma once
// The guardians who attend a parent-teacher meeting, once each.

#include "model/tables/decl/Rencontres.h"

namespace vsm {

class TXiRelationRencontreResponsable : public TXiRelationRencontreResponsable_Base {
public:
    using TXiRelationRencontreResponsable_Base::TXiRelationRencontreResponsable_Base;
};

} // namespace vsm
