#pragma once
// Lists and sets of article numbers as vectors, so tests compare them whole.

#include "core/containers/EnsembleCardinal.h"
#include "core/containers/ListeCardinal.h"

#include <cstdint>
#include <vector>

namespace vsm::essai {

inline std::vector<uint32_t> Vecteur(const TCardinalDynArray& A) { return {A.begin(), A.end()}; }
inline std::vector<uint32_t> Vecteur(const TypeEnsembleCardinal& A) {
    std::vector<uint32_t> r;
    for (int32_t i = 0; i < A.Count(); ++i)
        r.push_back(A[i]);
    return r;
}
inline std::vector<uint32_t> Vecteur(const TypeListeCardinal& A) { return Vecteur(A.Items()); }

} // namespace vsm::essai
