#pragma once
// Associations from UTF-16 strings (ordered code unit by code unit) to
// objects, owned or not. An owning association destroys an object when its
// last pair goes, when the association is emptied and when it is destroyed:
//   TAssociationStringObject a(true, false, DetruireObjet<TColonne>);

#include "core/containers/AssociationGenerique.h"
#include "core/containers/OrdreElements.h"

#include <QtCore/QString>

namespace vsm {

struct TOrdreAssociationStringObject {
    using TypeCle = QString;
    using TypeValeur = void*;
    static int32_t ComparerCles(const QString& A, const QString& B) { return detail::ComparerElements(A, B); }
    static int32_t ComparerValeurs(const void* A, const void* B) { return detail::ComparerElements(A, B); }
    static bool ValeursEgales(const void* A, const void* B) { return A == B; }
};

extern template class TAssociationGenerique<TOrdreAssociationStringObject>;
using TAssociationStringObject_BASE = TAssociationGenerique<TOrdreAssociationStringObject>;

class TAssociationStringObject : public TAssociationObjets<TAssociationStringObject_BASE> {
public:
    // ADetruire is required when ALibererObjets is set.
    TAssociationStringObject(bool ALibererObjets, bool AAvecLookupInverse, TDestructeurObjet ADetruire = nullptr);
    using TAssociationStringObject_BASE::GetValeur;
    using TAssociationStringObject_BASE::SetValeur;
};

} // namespace vsm
