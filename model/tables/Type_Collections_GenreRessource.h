#pragma once
// Sorted sets and ordered lists of resources designated by their kind and
// number, passed by value with shared storage copied on the first write.

#include "core/calendar/Type_GenreRessource.h"
#include "core/containers/EnsembleGenerique.h"
#include "core/containers/ListeGenerique.h"

namespace vsm {

// By kind, then by number.
inline int32_t ComparerElements(const TypeGenreRessourceEtNumero& A, const TypeGenreRessourceEtNumero& B) noexcept {
    return A < B ? -1 : (B < A ? 1 : 0);
}
inline bool Inferieur(const TypeGenreRessourceEtNumero& A, const TypeGenreRessourceEtNumero& B) noexcept {
    return A < B;
}

using TypeEnsembleGenreRessourceEtNumero = TEnsembleGenerique<TypeGenreRessourceEtNumero>;
using TypeListeGenreRessourceEtNumero = TListeGenerique<TypeGenreRessourceEtNumero>;

extern template class TEnsembleGenerique<TypeGenreRessourceEtNumero>;
extern template class TListeGenerique<TypeGenreRessourceEtNumero>;

} // namespace vsm
