#pragma once
// The answers an answer list offers; a text occurs once per list.

#include "model/tables/decl/ContenusInternet.h"

namespace vsm {

class TXiInternetListeReponse : public TXiInternetListeReponse_Base {
public:
    using TXiInternetListeReponse_Base::TXiInternetListeReponse_Base;
};

} // namespace vsm
