#pragma once
// Former staff members, known by name and first name.

#include "model/tables/decl/PersonnelsHistoriques.h"

namespace vsm {

class TXiPersonnelHistorique : public TXiPersonnelHistorique_Base {
public:
    using TXiPersonnelHistorique_Base::TXiPersonnelHistorique_Base;
};

} // namespace vsm
