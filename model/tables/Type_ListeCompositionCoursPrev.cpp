#include "model/tables/Type_ListeCompositionCoursPrev.h"

#include "core/containers/ListeGeneriqueImpl.h"

#include <cstdint>

namespace vsm {

int32_t ComparerElements(const TypeCompositionCoursPrev& A, const TypeCompositionCoursPrev& B) {
    return A < B ? -1 : (B < A ? 1 : 0);
}

template class TListeGenerique<TypeCompositionCoursPrev>;

namespace {

int32_t Signe(int64_t A, int64_t B) { return A < B ? -1 : (A > B ? 1 : 0); }

int32_t ComparerCompositions(const TypeCompositionCoursPrev& A, const TypeCompositionCoursPrev& B) {
    if (int32_t r = Signe(A.NombreCours, B.NombreCours))
        return r;
    if (int32_t r = A.DureeCours.ComparerAvec(B.DureeCours))
        return r;
    if (int32_t r = Signe(A.Quinzaine, B.Quinzaine))
        return r;
    return Signe(A.Dedoublement, B.Dedoublement);
}

} // namespace

int32_t ComparerListesCompositionCoursPrev(const void* A, const void* B) {
    const auto& a = *static_cast<const TypeListeCompositionCoursPrev*>(A);
    const auto& b = *static_cast<const TypeListeCompositionCoursPrev*>(B);
    if (int32_t r = Signe(a.Count(), b.Count()))
        return r;
    for (int32_t i = 0; i < a.Count(); ++i)
        if (int32_t r = ComparerCompositions(a.GetVal(i), b.GetVal(i)))
            return r;
    return 0;
}

namespace detail {

const TOperationsTableauDynamique OperationsListeCompositionCoursPrev = {
    [](const void* t) -> int64_t { return static_cast<const TypeListeCompositionCoursPrev*>(t)->Count(); },
    // The list's own storage, cut to its count, so that the items in use are contiguous.
    [](void* t) -> void* { return static_cast<TypeListeCompositionCoursPrev*>(t)->_ItemsByRef().data(); },
    [](void* t, int64_t n) {
        if (n < 0 || n > INT32_MAX)
            ErreurIndexListe(n);
        auto* liste = static_cast<TypeListeCompositionCoursPrev*>(t);
        TypeListeCompositionCoursPrev::TypeTableau items = liste->Items();
        items.SetLength(int32_t(n));
        liste->SetItems(items);
    },
};

} // namespace detail

} // namespace vsm
