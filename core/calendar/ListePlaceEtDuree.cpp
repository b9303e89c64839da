#include "core/calendar/ListePlaceEtDuree.h"

#include "core/containers/ListeGeneriqueImpl.h"

namespace vsm {

int32_t ComparerElements(const TypePlaceEtDuree& A, const TypePlaceEtDuree& B) { return A < B ? -1 : (B < A ? 1 : 0); }
bool Inferieur(const TypePlaceEtDuree& A, const TypePlaceEtDuree& B) { return A < B; }

template class TListeGenerique<TypePlaceEtDuree>;

} // namespace vsm
