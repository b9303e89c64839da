#include "core/containers/AssociationCardinalCardinal.h"

#include "core/containers/AssociationGeneriqueImpl.h"

namespace vsm {

template class TAssociationGenerique<TOrdreAssociationCardinalCardinal>;

TAssociationCardinalCardinal::TAssociationCardinalCardinal(uint32_t AValeurNulle, bool AAvecLookupInverse)
    : TAssociationCardinalCardinal_BASE(AValeurNulle, true, false, AAvecLookupInverse) {}

TMultiAssociationCardinalCardinal::TMultiAssociationCardinalCardinal(uint32_t AValeurNulle, bool AAvecLookupInverse)
    : TAssociationCardinalCardinal_BASE(AValeurNulle, false, false, AAvecLookupInverse) {}

} // namespace vsm
