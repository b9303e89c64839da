#pragma once
// The field description of a scrambled password held in a table record: its
// bytes (a dynamic array of bytes) and its comparison mode.

#include "core/crypto/Type_MotDePasseChiffre.h"
#include "core/meta/TypeInfo.h"

#include <cstddef>

namespace vsm {

namespace detail {
inline constexpr TOperationsTableauDynamique OperationsQByteArray = {
    [](const void* t) -> int64_t { return int64_t(static_cast<const QByteArray*>(t)->size()); },
    [](void* t) -> void* { return static_cast<QByteArray*>(t)->data(); },
    [](void* t, int64_t n) { static_cast<QByteArray*>(t)->resize(qsizetype(n)); },
};
inline constexpr TTypeInfo TypeInfoOctetsChiffres{.Kind = tkDynArray,
                                                  .Nom = "TBytes",
                                                  .Taille = int32_t(sizeof(QByteArray)),
                                                  .TypeElement = &TypeInfoByte,
                                                  .TailleElement = 1,
                                                  .TableauDynamique = &OperationsQByteArray};
inline constexpr TChampType ChampsTypeMotDePasseChiffre[] = {
    {"FValeurChiffree", int32_t(offsetof(TypeMotDePasseChiffre, FValeurChiffree)), &TypeInfoOctetsChiffres},
    {"FModeComparaison", int32_t(offsetof(TypeMotDePasseChiffre, FModeComparaison)), &TypeInfoCardinal},
};
} // namespace detail

inline constexpr TTypeInfo TypeInfoTypeMotDePasseChiffre{.Kind = tkRecord,
                                                         .Nom = "TypeMotDePasseChiffre",
                                                         .Taille = int32_t(sizeof(TypeMotDePasseChiffre)),
                                                         .Champs = detail::ChampsTypeMotDePasseChiffre};

} // namespace vsm
