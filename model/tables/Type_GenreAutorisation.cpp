#include "model/tables/Type_GenreAutorisation.h"

#include <algorithm>
#include <cstring>

namespace vsm {

void EnsembleDroitsVersTableau(const TypeEnsembleDroits& AEnsemble, TBytes& ATableau) {
    ATableau.assign(std::begin(AEnsemble.Octets), std::end(AEnsemble.Octets));
}

TypeEnsembleDroits TableauVersEnsembleDroits(const TBytes& ATableau) {
    TypeEnsembleDroits e;
    if (!ATableau.empty())
        std::memcpy(e.Octets, ATableau.data(), std::min(ATableau.size(), sizeof e.Octets));
    return e;
}

} // namespace vsm
