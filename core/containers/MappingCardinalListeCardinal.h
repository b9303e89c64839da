#pragma once
// Mapping from unsigned 32-bit numbers to lists of such numbers (duplicates
// kept). AddTo appends, RemoveOf removes every occurrence.

#include "core/containers/ListeCardinal.h"
#include "core/containers/MappingGenerique.h"

namespace vsm {

struct TOrdreMappingCardinalListeCardinal {
    using TypeCle = uint32_t;
    using TypeValeur = TypeListeCardinal;
    static int32_t ComparerCles(uint32_t A, uint32_t B) { return A < B ? -1 : (A > B ? 1 : 0); }
    static int32_t ComparerValeurs(const TypeListeCardinal& A, const TypeListeCardinal& B) {
        return ComparerListes(A, B);
    }
    using TypeElement = uint32_t;
    static void AjouterElement(TypeListeCardinal& AValeur, uint32_t AElement) { AValeur.Append(AElement); }
    static void RetirerElement(TypeListeCardinal& AValeur, uint32_t AElement) { AValeur.RemoveAll(AElement); }
    // The shorter list first; at equal counts the first differing element decides.
    static int32_t ComparerListes(const TypeListeCardinal& A, const TypeListeCardinal& B);
};

extern template struct TMappingGenerique<TOrdreMappingCardinalListeCardinal>;
using TMappingCardinalListeCardinal = TMappingGenerique<TOrdreMappingCardinalListeCardinal>;

// The unit's own names.
namespace MappingCardinalListeCardinal {
using _TEMPLATE_MAPPING = TMappingCardinalListeCardinal;
using _TAB_ASSOCS = TMappingCardinalListeCardinal::TypeTabAssocs;
using TIterateurMapping = TMappingCardinalListeCardinal::TIterateurMapping;
using TIterateurMappingClef = TMappingCardinalListeCardinal::TIterateurMappingClef;
using TITerateurMappingValeur = TMappingCardinalListeCardinal::TIterateurMappingValeur;
} // namespace MappingCardinalListeCardinal

} // namespace vsm
