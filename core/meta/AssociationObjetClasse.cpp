#include "core/meta/AssociationObjetClasse.h"

#include "core/containers/AssociationGeneriqueImpl.h"

namespace vsm {

template class TAssociationGenerique<TOrdreAssociationObjetClasse>;

TAssociationObjetClasse::TAssociationObjetClasse()
    : TAssociationObjetClasse_BASE(&ClasseTObject, true, false, false) {}

} // namespace vsm
