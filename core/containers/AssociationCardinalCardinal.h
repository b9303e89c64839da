#pragma once
// Associations between unsigned 32-bit numbers (colour counts, colour
// translation tables, record-number correspondences), in unsigned order.

#include "core/containers/AssociationGenerique.h"

namespace vsm {

struct TOrdreAssociationCardinalCardinal {
    using TypeCle = uint32_t;
    using TypeValeur = uint32_t;
    static int32_t ComparerCles(uint32_t A, uint32_t B) { return A < B ? -1 : (A > B ? 1 : 0); }
    static int32_t ComparerValeurs(uint32_t A, uint32_t B) { return A < B ? -1 : (A > B ? 1 : 0); }
    static bool ValeursEgales(uint32_t A, uint32_t B) { return A == B; }
};

extern template class TAssociationGenerique<TOrdreAssociationCardinalCardinal>;
using TAssociationCardinalCardinal_BASE = TAssociationGenerique<TOrdreAssociationCardinalCardinal>;

// Each key has at most one value.
class TAssociationCardinalCardinal : public TAssociationCardinalCardinal_BASE {
public:
    TAssociationCardinalCardinal(uint32_t AValeurNulle, bool AAvecLookupInverse);
    using TAssociationCardinalCardinal_BASE::GetValeur;
    using TAssociationCardinalCardinal_BASE::SetValeur;
};

// A key may hold several values.
class TMultiAssociationCardinalCardinal : public TAssociationCardinalCardinal_BASE {
public:
    TMultiAssociationCardinalCardinal(uint32_t AValeurNulle, bool AAvecLookupInverse);
    using TAssociationCardinalCardinal_BASE::GetAssocies;
    using TAssociationCardinalCardinal_BASE::SetAssocies;
};

} // namespace vsm
