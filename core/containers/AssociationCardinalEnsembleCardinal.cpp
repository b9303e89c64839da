#include "core/containers/AssociationCardinalEnsembleCardinal.h"

#include "core/containers/AssociationGeneriqueImpl.h"

namespace vsm {

template class TAssociationGenerique<TOrdreAssociationCardinalEnsembleCardinal>;

TAssociationCardinalEnsembleCardinal::TAssociationCardinalEnsembleCardinal()
    : TAssociationCardinalEnsembleCardinal_BASE(TypeEnsembleCardinal(), true, false, false) {}

} // namespace vsm
