#pragma once
// The spans of grid places in which a class council cannot be held.

#include "model/tables/decl/Remplacements.h"

namespace vsm {

class TXiIndisponibiliteConseil : public TXiIndisponibiliteConseil_Base {
public:
    using TXiIndisponibiliteConseil_Base::TXiIndisponibiliteConseil_Base;

    // The unavailabilities of a council, by last place.
    TCardinalDynArray GetNumerosDuConseil(uint32_t ANumeroConseil);
    // The unavailabilities of the councils of a session, by number.
    TCardinalDynArray GetNumerosDeLaSession(uint32_t ANumeroSession) const;
};

} // namespace vsm
