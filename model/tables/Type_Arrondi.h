#pragma once
// The rounding rule of a grading setting. Each value but PasDArrondi has the
// grade-code rounding function of the same name with the prefix Arrondir
// (UtilitairesCalculNote).
//
// The unit name qualifies the type: core/objects/Mathematique.h already has a
// TypeArrondi of its own (rounding of reals) in namespace vsm.

#include "core/meta/TypeInfo.h"

#include <cstdint>

namespace vsm::Type_Arrondi {

enum TypeArrondi : uint8_t {
    PasDArrondi,
    DemiPointSuperieur,
    PointSuperieur,
    DixiemePointSuperieur,
    DemiPointLePlusProche,
    PointLePlusProche,
    DixiemePointLePlusProche
};

namespace detail {
inline constexpr const char* NomsTypeArrondi[] = {
    "PasDArrondi",           "DemiPointSuperieur", "PointSuperieur",          "DixiemePointSuperieur",
    "DemiPointLePlusProche", "PointLePlusProche",  "DixiemePointLePlusProche"};
} // namespace detail

// Descriptor for records that store a rounding rule.
inline constexpr TTypeInfo TypeInfoTypeArrondi{.Kind = tkEnumeration,
                                               .Nom = "TypeArrondi",
                                               .Taille = int32_t(sizeof(TypeArrondi)),
                                               .OrdType = TOrdType::otUByte,
                                               .MinValue = 0,
                                               .MaxValue = 6,
                                               .NomsValeurs = detail::NomsTypeArrondi};

} // namespace vsm::Type_Arrondi
