#pragma once
// The subject record that the stored-base tests keep in their tables.

#include "core/meta/TypeInfo.h"

#include <QtCore/QString>

#include <cstddef>

namespace vsm::essai {

struct TMatiere {
    uint32_t ident = 0;
    int32_t Code = 0;
    QString Libelle;
};
inline constexpr TChampType ChampsMatiere[] = {{"ident", int32_t(offsetof(TMatiere, ident)), &TypeInfoCardinal},
                                               {"Code", int32_t(offsetof(TMatiere, Code)), &TypeInfoInteger},
                                               {"Libelle", int32_t(offsetof(TMatiere, Libelle)), &TypeInfoString}};
inline constexpr TTypeInfo TypeInfoMatiere{
    .Kind = tkRecord, .Nom = "TMatiere", .Taille = int32_t(sizeof(TMatiere)), .Champs = ChampsMatiere};
[[maybe_unused]] inline const TTypeInfo* TypeInfoDe(const TMatiere*) { return &TypeInfoMatiere; }

} // namespace vsm::essai
