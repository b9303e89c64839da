#pragma once
// The scrambled login and password as fields of table records: their type
// descriptors, and the comparer of login indexes. Neither descriptor shows a
// value in clear: a traced record shows the scrambled bytes' count only.

#include "core/crypto/Type_MotDePasseChiffre.h"
#include "core/meta/TypeInfo.h"

#include <QtCore/QByteArray>
#include <cstddef>
#include <cstdint>

namespace vsm {

// Two logins compared as a login index compares them, whatever their own
// modes: case and accents ignored. Identical values are equal without being
// unscrambled; a value that cannot be unscrambled raises "Erreur de déchiffrement.".
int32_t ComparateurChampLogin(const void* A, const void* B);

// The scrambled bytes: the shorter first, then byte by byte (as ComparerBlob
// does for TBytes, which a QByteArray is not).
int32_t ComparerQByteArray(const void* A, const void* B);

inline constexpr TTypeInfo TypeInfoQByteArray{.Kind = tkDynArray,
                                              .Nom = "TBytes",
                                              .Taille = int32_t(sizeof(QByteArray)),
                                              .TypeElement = &TypeInfoByte,
                                              .TailleElement = 1,
                                              .TableauDynamique = &OperationsQByteArray,
                                              .DefaultComparer = &ComparerQByteArray};

namespace detail {
inline constexpr TChampType ChampsValeurChiffree[] = {
    {"FValeurChiffree", int32_t(offsetof(TypeValeurChiffree, FValeurChiffree)), &TypeInfoQByteArray},
    {"FModeComparaison", int32_t(offsetof(TypeValeurChiffree, FModeComparaison)), &TypeInfoCardinal}};
} // namespace detail

// A login field: its indexes compare with ComparateurChampLogin.
inline constexpr TTypeInfo TypeInfoTypeLoginChiffre{.Kind = tkRecord,
                                                    .Nom = "TypeLoginChiffre",
                                                    .Taille = int32_t(sizeof(TypeLoginChiffre)),
                                                    .Champs = detail::ChampsValeurChiffree,
                                                    .DefaultComparer = &ComparateurChampLogin};
// A password field: never indexed, so it declares no comparer.
inline constexpr TTypeInfo TypeInfoTypeMotDePasseChiffre{.Kind = tkRecord,
                                                         .Nom = "TypeMotDePasseChiffre",
                                                         .Taille = int32_t(sizeof(TypeMotDePasseChiffre)),
                                                         .Champs = detail::ChampsValeurChiffree};

} // namespace vsm
