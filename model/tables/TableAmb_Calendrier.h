#pragma once
// The calendars (grading-period models), ranked by Rang.

#include "model/tables/decl/EmploiDuTemps.h"

namespace vsm {

class TXiCalendrier : public TXiCalendrier_Base {
public:
    using TXiCalendrier_Base::TXiCalendrier_Base;

    bool ExisteCalendrier() const { return NombreArticles() > 0; }
    // The calendar of smallest rank; 0 when there is none.
    uint32_t GetPremierCalendrier();
    // The first calendar in rank order other than ANumero; 0 when none.
    uint32_t GetPremierCalendrierSauf(uint32_t ANumero);
    // The calendar at a position (from 1) in rank order; 0 outside 1..count.
    uint32_t GetNumeroParPosition(uint32_t APosition);
    // The calendar of that model when it is the only one; 0 when none or several.
    uint32_t GetNumeroParModele(TypeModeleCalendrier AModele);
};

} // namespace vsm
