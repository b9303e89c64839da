#include "core/containers/AssociationStringCardinal.h"

#include "core/containers/AssociationGeneriqueImpl.h"

namespace vsm {

template class TAssociationGenerique<TOrdreAssociationStringCardinal>;

TAssociationStringCardinal::TAssociationStringCardinal(uint32_t AValeurNulle, bool AAvecLookupInverse)
    : TAssociationStringCardinal_BASE(AValeurNulle, true, false, AAvecLookupInverse) {}

} // namespace vsm
