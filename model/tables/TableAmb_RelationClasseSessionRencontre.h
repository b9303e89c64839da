#pragma once
// The classes invited to a parent-teacher meeting session, once each.

#include "model/tables/decl/Rencontres.h"

namespace vsm {

class TXiRelationClasseSessionRencontre : public TXiRelationClasseSessionRencontre_Base {
public:
    using TXiRelationClasseSessionRencontre_Base::TXiRelationClasseSessionRencontre_Base;
};

} // namespace vsm
