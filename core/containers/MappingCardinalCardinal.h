#pragma once
// Mapping between unsigned 32-bit numbers (record number to record number or to
// a number), in unsigned order. The only mapping used with the inverse lookup.

#include "core/containers/MappingGenerique.h"

namespace vsm {

struct TOrdreMappingCardinalCardinal {
    using TypeCle = uint32_t;
    using TypeValeur = uint32_t;
    static int32_t ComparerCles(uint32_t A, uint32_t B) { return A < B ? -1 : (A > B ? 1 : 0); }
    static int32_t ComparerValeurs(uint32_t A, uint32_t B) { return A < B ? -1 : (A > B ? 1 : 0); }
};

extern template struct TMappingGenerique<TOrdreMappingCardinalCardinal>;
using TMappingCardinalCardinal = TMappingGenerique<TOrdreMappingCardinalCardinal>;

// The unit's own names.
namespace MappingCardinalCardinal {
using _TEMPLATE_MAPPING = TMappingCardinalCardinal;
using _TAB_ASSOCS = TMappingCardinalCardinal::TypeTabAssocs;
using TIterateurMapping = TMappingCardinalCardinal::TIterateurMapping;
using TIterateurMappingClef = TMappingCardinalCardinal::TIterateurMappingClef;
using TITerateurMappingValeur = TMappingCardinalCardinal::TIterateurMappingValeur;
} // namespace MappingCardinalCardinal

} // namespace vsm
