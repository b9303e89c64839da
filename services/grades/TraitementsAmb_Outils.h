#pragma once
// Small helpers of the grade screens around the facades: handing a selection
// of articles to an array facade, and the ASSR level of two indicators.

#include "core/containers/EnsembleCardinal.h"
#include "core/values/ArrayOf.h"

#include <cstdint>

namespace vsm {

enum TypeNiveauASSR : uint8_t { ASSR_Aucun = 0, ASSR_Niveau1 = 1, ASSR_Niveau2 = 2, ASSR_Tous = 3 };
// A set of ASSR levels: bit n stands for the level of value n.
using TypeNiveauxASSR = uint8_t;

// Empties ATableau, then adds every member of AEnsemble in ascending order
// through the array's own add operation.
void CopierEnsembleDansTableauNumeros(const TypeEnsembleCardinal& AEnsemble, TArrayOfCardinal& ATableau);

// The level of the first and second ASSR indicators, each set when it holds 1.
TypeNiveauASSR NiveauASSRDesIndicateurs(uint8_t APremier, uint8_t ASecond);

} // namespace vsm
