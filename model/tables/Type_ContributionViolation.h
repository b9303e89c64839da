#pragma once
// What one course contributes to a violation of a timetable constraint: the
// accomplice course and its parent course, the weeks in which it contributes
// and the quantity it contributes. The record is not carried by the wire
// format: writing it writes nothing and reading it reads nothing.

#include "core/calendar/Domaine.h"
#include "core/meta/TypeInfo.h"
#include "model/tables/Type_QuantiteViolation.h"

#include <cstddef>
#include <cstdint>

namespace vsm {

struct TypeContributionViolation {
    // A course; 0 none.
    uint32_t FNumeroCompliceEsclave = 0;
    // The parent course of the accomplice; 0 none.
    uint32_t FNumeroPereDeCompliceEsclave = 0;
    TypeDomaine FDomaineContribue;
    TypeQuantiteViolation FQuantiteContribuee;

    // Nothing is written or read: both answer 0.
    int32_t Serialiser(IFormatterTypesSimples*) const { return 0; }
    int32_t Deserialiser(IFormatterTypesSimples*) { return 0; }
};

int32_t SerialiserContributionViolation(TypeModeSerialisation AMode, void* AContenu,
                                        IFormatterTypesSimples* AFormatter);

namespace detail {
inline constexpr TChampType ChampsTypeContributionViolation[] = {
    {"FNumeroCompliceEsclave", int32_t(offsetof(TypeContributionViolation, FNumeroCompliceEsclave)), &TypeInfoCardinal},
    {"FNumeroPereDeCompliceEsclave", int32_t(offsetof(TypeContributionViolation, FNumeroPereDeCompliceEsclave)),
     &TypeInfoCardinal},
    {"FDomaineContribue", int32_t(offsetof(TypeContributionViolation, FDomaineContribue)), &TypeInfoTypeDomaine},
    {"FQuantiteContribuee", int32_t(offsetof(TypeContributionViolation, FQuantiteContribuee)),
     &TypeInfoTypeQuantiteViolation}};
} // namespace detail
inline constexpr TTypeInfo TypeInfoTypeContributionViolation{.Kind = tkRecord,
                                                             .Nom = "TypeContributionViolation",
                                                             .Taille = int32_t(sizeof(TypeContributionViolation)),
                                                             .Champs = detail::ChampsTypeContributionViolation,
                                                             .DefaultSerializer = &SerialiserContributionViolation};
[[maybe_unused]] inline const TTypeInfo* TypeInfoDe(const TypeContributionViolation*) {
    return &TypeInfoTypeContributionViolation;
}

} // namespace vsm
