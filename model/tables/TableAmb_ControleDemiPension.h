#pragma once
// The daily checks of the canteen: per meal, the counts of registered
// students, planned absences, meals to prepare and meals served.

#include "model/tables/decl/DemiPension.h"

namespace vsm {

class TXiControleDemiPension : public TXiControleDemiPension_Base {
public:
    using TXiControleDemiPension_Base::TXiControleDemiPension_Base;

    // The check of that date (time of day compared); 0 when none.
    uint32_t ChercherParDate(TDateTime ADate);
    // False when the day has no check.
    bool EstVerrouille(TypeGenreRepasEleve AGenre, TDateTime ADate);
    // ANumero: the day's check. True when it exists and has meals to prepare
    // or registered students for that meal.
    bool ChercherControleRenseigne(TypeGenreRepasEleve AGenre, uint32_t& ANumero, TDateTime ADate);
};

} // namespace vsm
