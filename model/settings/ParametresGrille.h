#pragma once
// The week-grid settings of a school base, as far as the tables read them: how
// many places (the smallest time slots) one sequence (an hour of the grid)
// holds, and which grid columns (days 0 to 6 from the grid's first day) are
// worked. The values start as those of a new French base: two places per
// sequence, columns 0 to 5 worked.

#include "core/calendar/Type_ImpGrapheResultat.h"

#include <array>
#include <cstdint>

namespace vsm {

class TParametresGrille {
public:
    static constexpr int32_t NombreColonnes = 7;
    using TypeJoursOuvres = std::array<bool, NombreColonnes>;

    uint32_t PlacesParSequence() const { return FPlacesParSequence; }
    void SetPlacesParSequence(uint32_t AValeur) { FPlacesParSequence = AValeur; }

    // The seven worked-day flags, by grid column.
    const TypeJoursOuvres& JoursOuvresParColonne() const { return FJoursOuvres; }
    void SetJoursOuvres(const TypeJoursOuvres& AJours) { FJoursOuvres = AJours; }
    // Whether a column is worked; False outside 0..6.
    bool EstColonneOuvree(int32_t AColonne) const;
    // The worked columns as a set: bit i for column i.
    TypeJoursSemaine JoursOuvres() const;

private:
    uint32_t FPlacesParSequence = 2;
    TypeJoursOuvres FJoursOuvres{true, true, true, true, true, true, false};
};

} // namespace vsm
