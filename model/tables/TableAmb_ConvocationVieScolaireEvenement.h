#pragma once
// The events that led to a school-life convocation: a lateness, an absence,
// an observation, a punishment or a behaviour, each in the table of its kind.

#include "model/tables/decl/Observations.h"

namespace vsm {

class TXiConvocationVieScolaireEvenement : public TXiConvocationVieScolaireEvenement_Base {
public:
    using TXiConvocationVieScolaireEvenement_Base::TXiConvocationVieScolaireEvenement_Base;

    // The convocation's events, by kind, then number.
    TCardinalDynArray ListerParConvocation(uint32_t ANumeroConvocation) const;
    TCardinalDynArray ListerParConvocationEtGenre(uint32_t ANumeroConvocation,
                                                  TypeGenreConvocationVieScolaire AGenre) const;
    // The links to one event: how the convocation of an event is found.
    TCardinalDynArray ListerParEvenement(uint32_t ANumeroGenreVS, TypeGenreConvocationVieScolaire AGenre) const;
};

} // namespace vsm
