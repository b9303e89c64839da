#pragma once
// Association from unsigned 32-bit numbers to sets of such numbers (number
// sets by record number). Sets have no order here: the value comparison
// answers 1 for any two sets, so the pair search never finds a pair; callers
// use SetValeur, GetValeur and the pair walk.

#include "core/containers/AssociationGenerique.h"
#include "core/containers/EnsembleCardinal.h"

namespace vsm {

struct TOrdreAssociationCardinalEnsembleCardinal {
    using TypeCle = uint32_t;
    using TypeValeur = TypeEnsembleCardinal;
    static int32_t ComparerCles(uint32_t A, uint32_t B) { return A < B ? -1 : (A > B ? 1 : 0); }
    static int32_t ComparerValeurs(const TypeEnsembleCardinal&, const TypeEnsembleCardinal&) { return 1; }
    static bool ValeursEgales(const TypeEnsembleCardinal& A, const TypeEnsembleCardinal& B) { return A == B; }
};

extern template class TAssociationGenerique<TOrdreAssociationCardinalEnsembleCardinal>;
using TAssociationCardinalEnsembleCardinal_BASE = TAssociationGenerique<TOrdreAssociationCardinalEnsembleCardinal>;

// Unique keys, no release, no inverse lookup; the null value is the empty set.
class TAssociationCardinalEnsembleCardinal : public TAssociationCardinalEnsembleCardinal_BASE {
public:
    TAssociationCardinalEnsembleCardinal();
    using TAssociationCardinalEnsembleCardinal_BASE::GetValeur;
    using TAssociationCardinalEnsembleCardinal_BASE::SetValeur;
};

} // namespace vsm
