#pragma once
// The type descriptor of the contact block an establishment's screens hand
// over, so that it can travel as an operation argument.

#include "core/meta/TypeInfo.h"
#include "model/queries/Requetes_Etablissement.h"

#include <cstddef>

namespace vsm {

namespace detail {
inline constexpr TChampType ChampsTypeCoordonneesEtablissement[] = {
    {"Adresse1", int32_t(offsetof(TypeCoordonneesEtablissement, Adresse1)), &TypeInfoString},
    {"Adresse2", int32_t(offsetof(TypeCoordonneesEtablissement, Adresse2)), &TypeInfoString},
    {"Adresse3", int32_t(offsetof(TypeCoordonneesEtablissement, Adresse3)), &TypeInfoString},
    {"Adresse4", int32_t(offsetof(TypeCoordonneesEtablissement, Adresse4)), &TypeInfoString},
    {"CodePostal", int32_t(offsetof(TypeCoordonneesEtablissement, CodePostal)), &TypeInfoString},
    {"NumeroVille", int32_t(offsetof(TypeCoordonneesEtablissement, NumeroVille)), &TypeInfoCardinal},
    {"NumeroDepartement", int32_t(offsetof(TypeCoordonneesEtablissement, NumeroDepartement)), &TypeInfoCardinal},
    {"NumeroPays", int32_t(offsetof(TypeCoordonneesEtablissement, NumeroPays)), &TypeInfoCardinal},
    {"TelSecretariat", int32_t(offsetof(TypeCoordonneesEtablissement, TelSecretariat)), &TypeInfoString},
    {"TelScolarite", int32_t(offsetof(TypeCoordonneesEtablissement, TelScolarite)), &TypeInfoString},
    {"Fax", int32_t(offsetof(TypeCoordonneesEtablissement, Fax)), &TypeInfoString},
    {"SiteInternet", int32_t(offsetof(TypeCoordonneesEtablissement, SiteInternet)), &TypeInfoString},
    {"EMail", int32_t(offsetof(TypeCoordonneesEtablissement, EMail)), &TypeInfoString},
};
} // namespace detail

inline constexpr TTypeInfo TypeInfoTypeCoordonneesEtablissement{
    .Kind = tkRecord,
    .Nom = "TypeCoordonneesEtablissement",
    .Taille = int32_t(sizeof(TypeCoordonneesEtablissement)),
    .Champs = detail::ChampsTypeCoordonneesEtablissement};
[[maybe_unused]] inline const TTypeInfo* TypeInfoDe(const TypeCoordonneesEtablissement*) {
    return &TypeInfoTypeCoordonneesEtablissement;
}

} // namespace vsm
