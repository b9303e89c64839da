#include "core/containers/AssociationGenerique.h"

#include "platform/rtl/Exceptions.h"

#include <algorithm>

namespace vsm::detail {

void InsererEntreeIndex(TIntegerDynArray& AIndex, int32_t ACount, int32_t APos, int32_t ASlot) {
    VerifierPosition(APos, ACount, true);
    if (AIndex.Length() <= ACount)
        AIndex.SetLength(ACount + 20);
    int32_t* p = AIndex.data();
    std::move_backward(p + APos, p + ACount, p + ACount + 1);
    p[APos] = ASlot;
}

void RetirerEntreeIndex(TIntegerDynArray& AIndex, int32_t ACount, int32_t APos) {
    VerifierPosition(APos, ACount);
    int32_t* p = AIndex.data();
    std::move(p + APos + 1, p + ACount, p + APos);
}

void ErreurAssociationsProprietaires() {
    throw EInvalidOperation(
        QStringLiteral("Erreur interne : copie entre deux associations propriétaires de leurs valeurs"));
}

void ErreurDestructeurManquant() {
    throw EArgumentException(
        QStringLiteral("Erreur interne : association propriétaire de ses objets sans moyen de les détruire"));
}

} // namespace vsm::detail
