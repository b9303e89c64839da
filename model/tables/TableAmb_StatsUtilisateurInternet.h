#pragma once
// The days each user of a web space connected, month by month.

#include "model/tables/decl/PublicationInternet.h"

namespace vsm {

class TXiStatsUtilisateurInternet : public TXiStatsUtilisateurInternet_Base {
public:
    using TXiStatsUtilisateurInternet_Base::TXiStatsUtilisateurInternet_Base;
};

} // namespace vsm
