#pragma once
// Descriptors of the calendar and colour values that table records hold but
// that are defined below the tables: a display colour, a set of week
// frequencies and a set of grid day columns.

#include "core/calendar/Type_ImpGrapheResultat.h"
#include "core/calendar/Type_PlaceEtDuree.h"
#include "core/meta/TypeInfo.h"
#include "platform/rtl/Couleurs.h"

#include <cstdint>

namespace vsm {

inline constexpr TTypeInfo TypeInfoTColor{.Kind = tkInteger,
                                          .Nom = "TColor",
                                          .Taille = int32_t(sizeof(TColor)),
                                          .OrdType = TOrdType::otSLong,
                                          .MinValue = INT32_MIN,
                                          .MaxValue = INT32_MAX};

namespace detail {
inline constexpr const char* NomsTypeFrequencePlace[] = {"H", "QZ1", "QZ2"};
} // namespace detail
inline constexpr TTypeInfo TypeInfoTypeFrequencePlace{.Kind = tkEnumeration,
                                                      .Nom = "TypeFrequencePlace",
                                                      .Taille = 1,
                                                      .OrdType = TOrdType::otUByte,
                                                      .MinValue = 0,
                                                      .MaxValue = 2,
                                                      .NomsValeurs = detail::NomsTypeFrequencePlace};
inline constexpr TTypeInfo TypeInfoTypeChoixFrequencePlace{.Kind = tkSet,
                                                           .Nom = "TypeChoixFrequencePlace",
                                                           .Taille = int32_t(sizeof(TypeChoixFrequencePlace)),
                                                           .OrdType = TOrdType::otUByte,
                                                           .MinValue = 0,
                                                           .MaxValue = 2,
                                                           .TypeElement = &TypeInfoTypeFrequencePlace};

inline constexpr TTypeInfo TypeInfoTypeJourSemaine{.Kind = tkInteger,
                                                   .Nom = "TypeJourSemaine",
                                                   .Taille = 1,
                                                   .OrdType = TOrdType::otUByte,
                                                   .MinValue = 0,
                                                   .MaxValue = 6};
inline constexpr TTypeInfo TypeInfoTypeJoursSemaine{.Kind = tkSet,
                                                    .Nom = "TypeJoursSemaine",
                                                    .Taille = int32_t(sizeof(TypeJoursSemaine)),
                                                    .OrdType = TOrdType::otUByte,
                                                    .MinValue = 0,
                                                    .MaxValue = 6,
                                                    .TypeElement = &TypeInfoTypeJourSemaine};

// The set holding one frequency.
constexpr TypeChoixFrequencePlace ChoixFrequence(TypeFrequencePlace AFrequence) {
    return TypeChoixFrequencePlace(1u << uint8_t(AFrequence));
}

} // namespace vsm
