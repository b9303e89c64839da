#pragma once
// Associations from unsigned 32-bit numbers (record numbers) to objects,
// owned or not; the multi association lets a number hold several objects.
// An owning association destroys an object when its last pair goes, when the
// association is emptied and when it is destroyed.

#include "core/containers/AssociationGenerique.h"
#include "core/containers/OrdreElements.h"

namespace vsm {

struct TOrdreAssociationCardinalObjet {
    using TypeCle = uint32_t;
    using TypeValeur = void*;
    static int32_t ComparerCles(uint32_t A, uint32_t B) { return A < B ? -1 : (A > B ? 1 : 0); }
    static int32_t ComparerValeurs(const void* A, const void* B) { return detail::ComparerElements(A, B); }
    static bool ValeursEgales(const void* A, const void* B) { return A == B; }
};

extern template class TAssociationGenerique<TOrdreAssociationCardinalObjet>;
using TAssociationCardinalObjet_BASE = TAssociationGenerique<TOrdreAssociationCardinalObjet>;

class TAssociationCardinalObjet : public TAssociationObjets<TAssociationCardinalObjet_BASE> {
public:
    // ADetruire is required when ALibererObjets is set.
    TAssociationCardinalObjet(bool ALibererObjets, bool AAvecLookupInverse, TDestructeurObjet ADetruire = nullptr);
    using TAssociationCardinalObjet_BASE::GetValeur;
    using TAssociationCardinalObjet_BASE::SetValeur;
};

class TMultiAssociationCardinalObjet : public TAssociationObjets<TAssociationCardinalObjet_BASE> {
public:
    // ADetruire is required when ALibererObjets is set.
    TMultiAssociationCardinalObjet(bool ALibererObjets, bool AAvecLookupInverse, TDestructeurObjet ADetruire = nullptr);
    using TAssociationCardinalObjet_BASE::GetAssocies;
    using TAssociationCardinalObjet_BASE::SetAssocies;
};

} // namespace vsm
