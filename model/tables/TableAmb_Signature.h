#pragma once
// The signatures table as a school base creates it.

#include "model/tables/TableCP_Signature.h"

namespace vsm {

class TXiSignature : public TXiSignatureCP {
public:
    using TXiSignatureCP::TXiSignatureCP;
};

} // namespace vsm
