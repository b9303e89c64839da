#pragma once
// The events of the web space's calendar, class councils among them. The
// import of class councils finds the events it made by the timetable
// session's ident and gives new ones the caption and colour below.

#include "core/journal/ChainesRessources.h"
#include "model/tables/Type_EspaceInternet.h"

namespace vsm {

inline constexpr TChaineRessource TableAmb_InternetEvenement_RS_ConseilDeClasse{
    "TableAmb_InternetEvenement_RS_ConseilDeClasse", u"Conseil de classe"};

class TXiInternetEvenement : public TXiInternetEvenement_Base {
public:
    using TXiInternetEvenement_Base::TXiInternetEvenement_Base;
};

} // namespace vsm
