#pragma once
// The tree of the web space's publication settings: spaces, their tabs, server and mail settings.

#include "model/tables/decl/PublicationInternet.h"

namespace vsm {

class TXiPublicationSurInternet : public TXiPublicationSurInternet_Base {
public:
    using TXiPublicationSurInternet_Base::TXiPublicationSurInternet_Base;
};

} // namespace vsm
