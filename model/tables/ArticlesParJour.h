#pragma once
// Walks over the articles of a table by a date of theirs: those whose day
// comes before or after a given day, in an index ordered by that date, and
// the span all of them cover.

#include "core/calendar/Type_ImpGrapheResultat.h"
#include "core/containers/DynArray.h"

#include <cmath>
#include <span>
#include <vector>

namespace vsm::parjour {

inline double Jour(TDateTime ADate) { return std::trunc(ADate); }

// The numbers of AOrdonnes (ordered by ADateDe) whose day is before ADate's,
// or on it too with AInclus; in that order.
template <class FDate>
TCardinalDynArray Avant(const TCardinalDynArray& AOrdonnes, FDate ADateDe, TDateTime ADate, bool AInclus) {
    const double jour = Jour(ADate);
    std::vector<uint32_t> r;
    for (const uint32_t n : AOrdonnes) {
        const double j = Jour(ADateDe(n));
        if (AInclus ? j > jour : j >= jour)
            break;
        r.push_back(n);
    }
    return TCardinalDynArray(std::span<const uint32_t>(r));
}

// Those whose day is after ADate's, or on it too with AInclus; the latest first.
template <class FDate>
TCardinalDynArray Apres(const TCardinalDynArray& AOrdonnes, FDate ADateDe, TDateTime ADate, bool AInclus) {
    const double jour = Jour(ADate);
    std::vector<uint32_t> r;
    for (auto it = AOrdonnes.end(); it != AOrdonnes.begin();) {
        const uint32_t n = *--it;
        const double j = Jour(ADateDe(n));
        if (AInclus ? j < jour : j <= jour)
            break;
        r.push_back(n);
    }
    return TCardinalDynArray(std::span<const uint32_t>(r));
}

// From the earliest start to the latest end of the articles ANumeros.
template <class FDebut, class FFin>
void PeriodeGlobale(const TCardinalDynArray& ANumeros, FDebut ADebutDe, FFin AFinDe, TypeDatePeriode& APeriode) {
    APeriode.InitMinMax();
    for (const uint32_t n : ANumeros) {
        APeriode.Debut = std::min(APeriode.Debut, ADebutDe(n));
        APeriode.Fin = std::max(APeriode.Fin, AFinDe(n));
    }
}

} // namespace vsm::parjour
