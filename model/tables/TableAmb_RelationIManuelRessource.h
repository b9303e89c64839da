#pragma once
// The classes, groups and other timetable resources that use a digital
// textbook; the resource is checked in the table its kind designates.

#include "model/tables/decl/TravauxMemosEtManuels.h"

namespace vsm {

class TXiRelationIManuelRessource : public TXiRelationIManuelRessource_Base {
public:
    using TXiRelationIManuelRessource_Base::TXiRelationIManuelRessource_Base;

    // The resource, in the table its kind designates.
    void DeclarerReferences() override;
};

} // namespace vsm
