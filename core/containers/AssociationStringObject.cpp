#include "core/containers/AssociationStringObject.h"

#include "core/containers/AssociationGeneriqueImpl.h"

namespace vsm {

template class TAssociationGenerique<TOrdreAssociationStringObject>;

TAssociationStringObject::TAssociationStringObject(bool ALibererObjets, bool AAvecLookupInverse,
                                                   TDestructeurObjet ADetruire)
    : TAssociationObjets(true, ALibererObjets, AAvecLookupInverse, ADetruire) {}

} // namespace vsm
