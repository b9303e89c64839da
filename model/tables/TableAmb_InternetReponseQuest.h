#pragma once
// The students' answers to the questions of the web space's news items: one
// answer per student and item.

#include "model/tables/decl/EspaceInternet.h"

namespace vsm {

class TXiInternetReponseQuest : public TXiInternetReponseQuest_Base {
public:
    using TXiInternetReponseQuest_Base::TXiInternetReponseQuest_Base;
};

} // namespace vsm
