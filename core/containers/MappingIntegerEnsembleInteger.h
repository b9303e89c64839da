#pragma once
// Mapping from signed 32-bit numbers to sets of such numbers (mail-merge data).
// Values are ordered by count, then by their first differing element.

#include "core/containers/EnsembleInteger.h"
#include "core/containers/MappingGenerique.h"

namespace vsm {

struct TOrdreMappingIntegerEnsembleInteger {
    using TypeCle = int32_t;
    using TypeValeur = TypeEnsembleInteger;
    static int32_t ComparerCles(int32_t A, int32_t B) { return A < B ? -1 : (A > B ? 1 : 0); }
    static int32_t ComparerValeurs(const TypeEnsembleInteger& A, const TypeEnsembleInteger& B) {
        const int32_t c = TypeEnsembleInteger::CompareTotal(A, B);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    using TypeElement = int32_t;
    static void AjouterElement(TypeEnsembleInteger& AValeur, int32_t AElement) { AValeur.Add(AElement); }
    static void RetirerElement(TypeEnsembleInteger& AValeur, int32_t AElement) { AValeur.Remove(AElement); }
};

extern template struct TMappingGenerique<TOrdreMappingIntegerEnsembleInteger>;
using TMappingIntegerEnsembleInteger = TMappingGenerique<TOrdreMappingIntegerEnsembleInteger>;

// The unit's own names.
namespace MappingIntegerEnsembleInteger {
using _TEMPLATE_MAPPING = TMappingIntegerEnsembleInteger;
using _TAB_ASSOCS = TMappingIntegerEnsembleInteger::TypeTabAssocs;
using TIterateurMapping = TMappingIntegerEnsembleInteger::TIterateurMapping;
using TIterateurMappingClef = TMappingIntegerEnsembleInteger::TIterateurMappingClef;
using TITerateurMappingValeur = TMappingIntegerEnsembleInteger::TIterateurMappingValeur;
} // namespace MappingIntegerEnsembleInteger

} // namespace vsm
