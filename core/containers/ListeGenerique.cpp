#include "core/containers/ListeGeneriqueImpl.h"

namespace vsm {

namespace detail {

void VerifierPosition(int32_t APos, int32_t ACount, bool AInclureFin) {
    if (APos < 0 || APos > ACount || (APos == ACount && !AInclureFin))
        ErreurIndexListe(APos);
}

} // namespace detail

template class TListeGenerique<uint32_t>;
template class TListeGenerique<int32_t>;
template class TListeGenerique<QString>;
template class TListeGenerique<void*>;

} // namespace vsm
