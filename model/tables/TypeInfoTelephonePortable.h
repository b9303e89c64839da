#pragma once
// The type descriptor of the mobile number that contact details hold, over
// the record the formatting tools of the core already know.

#include "core/meta/TypeInfo.h"
#include "core/objects/Type_TelephonePortable.h"

#include <cstddef>

namespace vsm {

namespace detail {
inline constexpr TChampType ChampsTypeTelephonePortable[] = {
    {"Indicatif", int32_t(offsetof(TypeTelephonePortable, Indicatif)), &TypeInfoString},
    {"Numero", int32_t(offsetof(TypeTelephonePortable, Numero)), &TypeInfoString},
};
} // namespace detail

inline constexpr TTypeInfo TypeInfoTypeTelephonePortable{.Kind = tkRecord,
                                                        .Nom = "TypeTelephonePortable",
                                                        .Taille = int32_t(sizeof(TypeTelephonePortable)),
                                                        .Champs = detail::ChampsTypeTelephonePortable};
[[maybe_unused]] inline const TTypeInfo* TypeInfoDe(const TypeTelephonePortable*) {
    return &TypeInfoTypeTelephonePortable;
}

} // namespace vsm
