#pragma once
// The half-day a record starts on, its descriptor for the records, and sets
// of half-days (bit 0 the morning, bit 1 the afternoon).

#include "core/calendar/Type_ArrayDemiJourOfTDateTime.h"
#include "core/meta/TypeInfo.h"

#include <cstdint>

namespace vsm {

namespace detail {
inline constexpr const char* NomsTypeDemiJournee[] = {"Matin", "ApresMidi"};
} // namespace detail
inline constexpr TTypeInfo TypeInfoTypeDemiJournee{.Kind = tkEnumeration,
                                                   .Nom = "TypeDemiJournee",
                                                   .Taille = 1,
                                                   .OrdType = TOrdType::otUByte,
                                                   .MinValue = 0,
                                                   .MaxValue = 1,
                                                   .NomsValeurs = detail::NomsTypeDemiJournee};

using TypeSetDemiJournee = uint8_t;

constexpr TypeSetDemiJournee EnsembleDemiJournee(TypeDemiJournee ADemiJournee) {
    return TypeSetDemiJournee(1u << uint8_t(ADemiJournee));
}
inline constexpr TypeSetDemiJournee DemiJourneesAucune = 0;
inline constexpr TypeSetDemiJournee DemiJourneesMatin = EnsembleDemiJournee(Matin);
inline constexpr TypeSetDemiJournee DemiJourneesApresMidi = EnsembleDemiJournee(ApresMidi);
inline constexpr TypeSetDemiJournee DemiJourneesJourEntier = DemiJourneesMatin | DemiJourneesApresMidi;

} // namespace vsm
