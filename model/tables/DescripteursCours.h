#pragma once
// Descriptors of the values a course record holds that are defined below the
// tables (its status, its A/B week pattern, its small sets of families and of
// information marks), so that indexes, comparers and stored forms can read
// them like any declared field.

#include "core/calendar/Type_PlaceEtDuree.h"
#include "core/containers/LongSet.h"
#include "core/meta/TypeInfo.h"

#include <cstdint>

namespace vsm {

// A set of the numbers 0 to 15 in two bytes: member i is bit i.
using TypeInfosCours = uint16_t;

namespace detail {
inline constexpr const char* NomsTypeStatutCours[] = {"EnseignementNormal", "ConseilDeClasse",
                                                      "EnseignementRemplacement", "EnseignementAnnule",
                                                      "EnseignementPermanence"};
inline constexpr const char* NomsTypeGenrePeriode[] = {"SemaineA", "SemaineB", "SemaineAB", "SemaineQ"};
} // namespace detail

inline constexpr TTypeInfo TypeInfoTypeStatutCours{.Kind = tkEnumeration,
                                                   .Nom = "TypeStatutCours",
                                                   .Taille = int32_t(sizeof(TypeStatutCours)),
                                                   .OrdType = TOrdType::otUByte,
                                                   .MinValue = 0,
                                                   .MaxValue = 4,
                                                   .NomsValeurs = detail::NomsTypeStatutCours};
inline constexpr TTypeInfo TypeInfoTypeGenrePeriode{.Kind = tkEnumeration,
                                                    .Nom = "TypeGenrePeriode",
                                                    .Taille = int32_t(sizeof(TypeGenrePeriode)),
                                                    .OrdType = TOrdType::otUByte,
                                                    .MinValue = 0,
                                                    .MaxValue = 3,
                                                    .NomsValeurs = detail::NomsTypeGenrePeriode};

inline constexpr TTypeInfo TypeInfoTypeBitsInterval{.Kind = tkInteger,
                                                    .Nom = "TypeBitsInterval",
                                                    .Taille = 1,
                                                    .OrdType = TOrdType::otUByte,
                                                    .MinValue = 0,
                                                    .MaxValue = 7};
inline constexpr TTypeInfo TypeInfoTypeSmallSet{.Kind = tkSet,
                                                .Nom = "TypeSmallSet",
                                                .Taille = int32_t(sizeof(TypeSmallSet)),
                                                .OrdType = TOrdType::otUByte,
                                                .MinValue = 0,
                                                .MaxValue = 7,
                                                .TypeElement = &TypeInfoTypeBitsInterval};

inline constexpr TTypeInfo TypeInfoTypeIntervalleInfosCours{.Kind = tkInteger,
                                                            .Nom = "TypeIntervalleInfosCours",
                                                            .Taille = 1,
                                                            .OrdType = TOrdType::otUByte,
                                                            .MinValue = 0,
                                                            .MaxValue = 15};
inline constexpr TTypeInfo TypeInfoTypeInfosCours{.Kind = tkSet,
                                                  .Nom = "TypeInfosCours",
                                                  .Taille = int32_t(sizeof(TypeInfosCours)),
                                                  .OrdType = TOrdType::otUByte,
                                                  .MinValue = 0,
                                                  .MaxValue = 15,
                                                  .TypeElement = &TypeInfoTypeIntervalleInfosCours};

} // namespace vsm
