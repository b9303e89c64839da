#pragma once
// Precise rights: who (a user group, a user, a teacher profile or a teacher)
// may book a room every week or delete a course, and on which course or
// room. The holder and the target are checked in the table of their kind.

#include "model/tables/decl/StructureCours.h"

namespace vsm {

class TXiPrecisionDroit : public TXiPrecisionDroit_Base {
public:
    using TXiPrecisionDroit_Base::TXiPrecisionDroit_Base;

    // The rights held by that holder.
    TCardinalDynArray GetNumerosPour(uint32_t ANumeroPour, TypeGenrePrecisionDroitPour AGenrePour);
    // The rights on that course or room.
    TCardinalDynArray GetNumerosSur(uint32_t ANumeroSur, TypeGenrePrecisionDroitSur AGenreSur);
    TCardinalDynArray GetNumerosSurCours(uint32_t ANumeroCours) { return GetNumerosSur(ANumeroCours, GPDS_Cours); }
};

} // namespace vsm
