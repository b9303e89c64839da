#pragma once
// Descriptors of the values that say which boundary of a place a clock time
// belongs to and on which outputs it is shown: the start or end of a place,
// the screen or the printer, and the pair of flags per output that tables
// store beside a time. The types themselves belong to the time-axis labels.

#include "core/meta/TypeInfo.h"
#include "model/settings/ParametresLibelle.h"

namespace vsm {

// Whether something is shown on screen and in print, indexed by TypeSortie.
using TBooleanArraySortie = TypeAffichageSorties;

namespace detail {
inline constexpr const char* NomsTypePositionPlage[] = {"H_Debut", "H_Fin"};
inline constexpr const char* NomsTypeSortie[] = {"Ecran", "Imprimante"};
} // namespace detail

inline constexpr TTypeInfo TypeInfoTypePositionPlage{.Kind = tkEnumeration,
                                                     .Nom = "TypePositionPlage",
                                                     .Taille = int32_t(sizeof(TypePositionPlage)),
                                                     .OrdType = TOrdType::otUByte,
                                                     .MinValue = 0,
                                                     .MaxValue = cNbPositionsPlage - 1,
                                                     .NomsValeurs = detail::NomsTypePositionPlage};
inline constexpr TTypeInfo TypeInfoTypeSortie{.Kind = tkEnumeration,
                                              .Nom = "TypeSortie",
                                              .Taille = int32_t(sizeof(TypeSortie)),
                                              .OrdType = TOrdType::otUByte,
                                              .MinValue = 0,
                                              .MaxValue = cNbSorties - 1,
                                              .NomsValeurs = detail::NomsTypeSortie};

namespace detail {
inline constexpr TDimensionType DimensionsTBooleanArraySortie[] = {{&TypeInfoTypeSortie, 0, cNbSorties - 1}};
} // namespace detail
inline constexpr TTypeInfo TypeInfoTBooleanArraySortie{.Kind = tkArray,
                                                       .Nom = "TBooleanArraySortie",
                                                       .Taille = int32_t(sizeof(TBooleanArraySortie)),
                                                       .Dimensions = detail::DimensionsTBooleanArraySortie,
                                                       .TypeElement = &TypeInfoBoolean,
                                                       .TailleElement = int32_t(sizeof(bool))};
static_assert(sizeof(TBooleanArraySortie) == cNbSorties * sizeof(bool), "one byte per output, no padding");

// The flag of one output.
inline bool& Affichage(TBooleanArraySortie& AAffichage, TypeSortie ASortie) {
    return AAffichage[std::size_t(ASortie)];
}
inline bool Affichage(const TBooleanArraySortie& AAffichage, TypeSortie ASortie) {
    return AAffichage[std::size_t(ASortie)];
}

} // namespace vsm
