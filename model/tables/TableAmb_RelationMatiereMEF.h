#pragma once
// The curriculum rows of the MEFs (see the declaration).

#include "model/tables/decl/RelationsMatiereMEF.h"

namespace vsm {

class TXiRelationMatiereMEF : public TXiRelationMatiereMEF_Base {
public:
    using TXiRelationMatiereMEF_Base::TXiRelationMatiereMEF_Base;
};

} // namespace vsm
