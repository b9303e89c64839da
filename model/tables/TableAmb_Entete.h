#pragma once
// The letterheads table as a school base creates it.

#include "model/tables/TableCP_Entete.h"

namespace vsm {

class TXiEntete : public TXiEnteteCP {
public:
    using TXiEnteteCP::TXiEnteteCP;
};

} // namespace vsm
