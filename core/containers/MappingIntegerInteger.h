#pragma once
// Mapping between signed 32-bit numbers, in signed order.

#include "core/containers/MappingGenerique.h"

namespace vsm {

struct TOrdreMappingIntegerInteger {
    using TypeCle = int32_t;
    using TypeValeur = int32_t;
    static int32_t ComparerCles(int32_t A, int32_t B) { return A < B ? -1 : (A > B ? 1 : 0); }
    static int32_t ComparerValeurs(int32_t A, int32_t B) { return A < B ? -1 : (A > B ? 1 : 0); }
};

extern template struct TMappingGenerique<TOrdreMappingIntegerInteger>;
using TMappingIntegerInteger = TMappingGenerique<TOrdreMappingIntegerInteger>;

// The unit's own names.
namespace MappingIntegerInteger {
using _TEMPLATE_MAPPING = TMappingIntegerInteger;
using _TAB_ASSOCS = TMappingIntegerInteger::TypeTabAssocs;
using TIterateurMapping = TMappingIntegerInteger::TIterateurMapping;
using TIterateurMappingClef = TMappingIntegerInteger::TIterateurMappingClef;
using TITerateurMappingValeur = TMappingIntegerInteger::TIterateurMappingValeur;
} // namespace MappingIntegerInteger

} // namespace vsm
