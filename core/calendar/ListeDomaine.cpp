#include "core/calendar/ListeDomaine.h"

#include "core/containers/ListeGeneriqueImpl.h"

namespace vsm {

// The list template needs an order even though domain lists are never sorted:
// the masked weeks as one number.
int32_t ComparerElements(const TypeDomaine& A, const TypeDomaine& B) {
    return A.MotMasque() < B.MotMasque() ? -1 : (A.MotMasque() > B.MotMasque() ? 1 : 0);
}
bool Inferieur(const TypeDomaine& A, const TypeDomaine& B) { return A.MotMasque() < B.MotMasque(); }

template class TListeGenerique<TypeDomaine>;

} // namespace vsm
