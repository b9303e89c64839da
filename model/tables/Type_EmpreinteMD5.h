#pragma once
// The MD5 digest as a field of table records.

#include "core/crypto/Hachage.h"
#include "core/meta/TypeInfo.h"

namespace vsm {

namespace detail {
inline constexpr TChampType ChampsTypeEmpreinteMD5[] = {{"Valeur", 0, &TypeInfoTGUID}};
} // namespace detail
inline constexpr TTypeInfo TypeInfoTypeEmpreinteMD5{.Kind = tkRecord,
                                                    .Nom = "TypeEmpreinteMD5",
                                                    .Taille = int32_t(sizeof(TypeEmpreinteMD5)),
                                                    .Champs = detail::ChampsTypeEmpreinteMD5};

} // namespace vsm
