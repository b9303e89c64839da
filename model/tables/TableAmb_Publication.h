#pragma once
// When each resource's timetable of each week was printed or published as
// HTML, per calendar. The resource is checked in the table of its kind.

#include "model/tables/decl/PublicationInternet.h"

namespace vsm {

class TXiPublication : public TXiPublication_Base {
public:
    using TXiPublication_Base::TXiPublication_Base;

    void DeclarerReferences() override;
};

} // namespace vsm
