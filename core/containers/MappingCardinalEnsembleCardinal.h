#pragma once
// Mapping from unsigned 32-bit numbers to sets of such numbers. Values are
// ordered by count, then by their first differing element.

#include "core/containers/EnsembleCardinal.h"
#include "core/containers/MappingGenerique.h"

namespace vsm {

struct TOrdreMappingCardinalEnsembleCardinal {
    using TypeCle = uint32_t;
    using TypeValeur = TypeEnsembleCardinal;
    static int32_t ComparerCles(uint32_t A, uint32_t B) { return A < B ? -1 : (A > B ? 1 : 0); }
    static int32_t ComparerValeurs(const TypeEnsembleCardinal& A, const TypeEnsembleCardinal& B) {
        const int32_t c = TypeEnsembleCardinal::CompareTotal(A, B);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    using TypeElement = uint32_t;
    static void AjouterElement(TypeEnsembleCardinal& AValeur, uint32_t AElement) { AValeur.Add(AElement); }
    static void RetirerElement(TypeEnsembleCardinal& AValeur, uint32_t AElement) { AValeur.Remove(AElement); }
};

extern template struct TMappingGenerique<TOrdreMappingCardinalEnsembleCardinal>;
using TMappingCardinalEnsembleCardinal = TMappingGenerique<TOrdreMappingCardinalEnsembleCardinal>;

// The unit's own names.
namespace MappingCardinalEnsembleCardinal {
using _TEMPLATE_MAPPING = TMappingCardinalEnsembleCardinal;
using _TAB_ASSOCS = TMappingCardinalEnsembleCardinal::TypeTabAssocs;
using TIterateurMapping = TMappingCardinalEnsembleCardinal::TIterateurMapping;
using TIterateurMappingClef = TMappingCardinalEnsembleCardinal::TIterateurMappingClef;
using TITerateurMappingValeur = TMappingCardinalEnsembleCardinal::TIterateurMappingValeur;
} // namespace MappingCardinalEnsembleCardinal

} // namespace vsm
