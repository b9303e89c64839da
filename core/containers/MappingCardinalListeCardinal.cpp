#include "core/containers/MappingCardinalListeCardinal.h"

#include "core/containers/MappingGeneriqueImpl.h"

namespace vsm {

template struct TMappingGenerique<TOrdreMappingCardinalListeCardinal>;

int32_t TOrdreMappingCardinalListeCardinal::ComparerListes(const TypeListeCardinal& A, const TypeListeCardinal& B) {
    if (A.Count() != B.Count())
        return A.Count() < B.Count() ? -1 : 1;
    for (int32_t i = 0; i < A.Count(); ++i) {
        const uint32_t a = A[i];
        const uint32_t b = B[i];
        if (a != b)
            return a < b ? -1 : 1;
    }
    return 0;
}

} // namespace vsm
