#pragma once
// The compositions of a forecast course: so many courses of such a duration,
// weekly or every other week, to the whole class or to a split class; and the
// ordered list of them a forecast course holds by value (the program's list
// template, copies sharing their storage until one of them writes).

#include "core/calendar/Duree.h"
#include "core/containers/ListeGenerique.h"
#include "core/meta/TypeInfo.h"

#include <cstddef>
#include <cstdint>

namespace vsm {

struct TypeCompositionCoursPrev {
    uint32_t NombreCours = 0;
    TypeDuree DureeCours;
    bool Quinzaine = false;
    bool Dedoublement = false;

    // Same duration (within the durations' tolerance), same rhythm, same
    // split; the number of courses is not compared.
    static bool Compatible(const TypeCompositionCoursPrev& A, const TypeCompositionCoursPrev& B) {
        return A.DureeCours == B.DureeCours && A.Quinzaine == B.Quinzaine && A.Dedoublement == B.Dedoublement;
    }
    friend bool operator==(const TypeCompositionCoursPrev& A, const TypeCompositionCoursPrev& B) {
        return A.NombreCours == B.NombreCours && Compatible(A, B);
    }
    // By duration, then by number of courses.
    friend bool operator<(const TypeCompositionCoursPrev& A, const TypeCompositionCoursPrev& B) {
        return A.DureeCours < B.DureeCours || (A.DureeCours == B.DureeCours && A.NombreCours < B.NombreCours);
    }
};

// The default order of the list template for compositions: the order above.
int32_t ComparerElements(const TypeCompositionCoursPrev& A, const TypeCompositionCoursPrev& B);
inline bool Inferieur(const TypeCompositionCoursPrev& A, const TypeCompositionCoursPrev& B) { return A < B; }

using TypeListeCompositionCoursPrev = TListeGenerique<TypeCompositionCoursPrev>;
extern template class TListeGenerique<TypeCompositionCoursPrev>;

// Count first, then the items in turn (courses, duration, rhythm, split).
int32_t ComparerListesCompositionCoursPrev(const void* A, const void* B);

namespace detail {
inline constexpr TChampType ChampsTypeCompositionCoursPrev[] = {
    {"NombreCours", int32_t(offsetof(TypeCompositionCoursPrev, NombreCours)), &TypeInfoCardinal},
    {"DureeCours", int32_t(offsetof(TypeCompositionCoursPrev, DureeCours)), &TypeInfoTypeDuree},
    {"Quinzaine", int32_t(offsetof(TypeCompositionCoursPrev, Quinzaine)), &TypeInfoBoolean},
    {"Dedoublement", int32_t(offsetof(TypeCompositionCoursPrev, Dedoublement)), &TypeInfoBoolean}};
extern const TOperationsTableauDynamique OperationsListeCompositionCoursPrev;
} // namespace detail

inline constexpr TTypeInfo TypeInfoTypeCompositionCoursPrev{.Kind = tkRecord,
                                                            .Nom = "TypeCompositionCoursPrev",
                                                            .Taille = int32_t(sizeof(TypeCompositionCoursPrev)),
                                                            .Champs = detail::ChampsTypeCompositionCoursPrev};
// The list is read and written as the dynamic array of its items in use.
inline constexpr TTypeInfo TypeInfoTypeListeCompositionCoursPrev{
    .Kind = tkDynArray,
    .Nom = "TypeListeCompositionCoursPrev",
    .Taille = int32_t(sizeof(TypeListeCompositionCoursPrev)),
    .TypeElement = &TypeInfoTypeCompositionCoursPrev,
    .TailleElement = int32_t(sizeof(TypeCompositionCoursPrev)),
    .TableauDynamique = &detail::OperationsListeCompositionCoursPrev,
    .DefaultComparer = &ComparerListesCompositionCoursPrev};

} // namespace vsm
