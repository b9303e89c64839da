#include "core/containers/MappingGenerique.h"

#include <algorithm>

namespace vsm::detail {

void InsererEntreeIndexMapping(TIntegerDynArray& AIndex, int32_t ACount, int32_t APos, int32_t ASlot) {
    VerifierPosition(APos, ACount, true);
    if (ACount < AIndex.Length())
        RendrePrive(AIndex);
    else
        AIndex.SetLength(ACount + 10);
    int32_t* p = AIndex.data();
    std::move_backward(p + APos, p + ACount, p + ACount + 1);
    p[APos] = ASlot;
}

void RetirerEntreeIndexMapping(TIntegerDynArray& AIndex, int32_t ACount, int32_t APos) {
    VerifierPosition(APos, ACount);
    if (APos + 1 >= ACount)
        return; // nothing follows: the entry is simply out of the count
    RendrePrive(AIndex);
    int32_t* p = AIndex.data();
    std::move(p + APos + 1, p + ACount, p + APos);
}

} // namespace vsm::detail
