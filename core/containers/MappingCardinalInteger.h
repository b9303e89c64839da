#pragma once
// Mapping from unsigned 32-bit numbers to signed 32-bit numbers.

#include "core/containers/MappingGenerique.h"

namespace vsm {

struct TOrdreMappingCardinalInteger {
    using TypeCle = uint32_t;
    using TypeValeur = int32_t;
    static int32_t ComparerCles(uint32_t A, uint32_t B) { return A < B ? -1 : (A > B ? 1 : 0); }
    static int32_t ComparerValeurs(int32_t A, int32_t B) { return A < B ? -1 : (A > B ? 1 : 0); }
};

extern template struct TMappingGenerique<TOrdreMappingCardinalInteger>;
using TMappingCardinalInteger = TMappingGenerique<TOrdreMappingCardinalInteger>;

// The unit's own names.
namespace MappingCardinalInteger {
using _TEMPLATE_MAPPING = TMappingCardinalInteger;
using _TAB_ASSOCS = TMappingCardinalInteger::TypeTabAssocs;
using TIterateurMapping = TMappingCardinalInteger::TIterateurMapping;
using TIterateurMappingClef = TMappingCardinalInteger::TIterateurMappingClef;
using TITerateurMappingValeur = TMappingCardinalInteger::TIterateurMappingValeur;
} // namespace MappingCardinalInteger

} // namespace vsm
