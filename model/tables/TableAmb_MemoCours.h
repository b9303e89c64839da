#pragma once
// Short memos attached to a course for a set of its weeks; one memo per
// course and set of weeks.

#include "model/tables/decl/TravauxMemosEtManuels.h"

namespace vsm {

class TXiMemoCours : public TXiMemoCours_Base {
public:
    using TXiMemoCours_Base::TXiMemoCours_Base;
};

} // namespace vsm
