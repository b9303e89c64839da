#include "core/containers/AssociationCardinalObjet.h"

#include "core/containers/AssociationGeneriqueImpl.h"

namespace vsm {

template class TAssociationGenerique<TOrdreAssociationCardinalObjet>;

TAssociationCardinalObjet::TAssociationCardinalObjet(bool ALibererObjets, bool AAvecLookupInverse,
                                                     TDestructeurObjet ADetruire)
    : TAssociationObjets(true, ALibererObjets, AAvecLookupInverse, ADetruire) {}

TMultiAssociationCardinalObjet::TMultiAssociationCardinalObjet(bool ALibererObjets, bool AAvecLookupInverse,
                                                               TDestructeurObjet ADetruire)
    : TAssociationObjets(false, ALibererObjets, AAvecLookupInverse, ADetruire) {}

} // namespace vsm
