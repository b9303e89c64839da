#include "core/meta/AssociationClasseClasse.h"

#include "core/containers/AssociationGeneriqueImpl.h"

namespace vsm {

template class TAssociationGenerique<TOrdreAssociationClasseClasse>;

TAssociationClasseClasse::TAssociationClasseClasse()
    : TAssociationClasseClasse_BASE(&ClasseTObject, true, false, false) {}

} // namespace vsm
