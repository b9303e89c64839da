#pragma once
// The kinds of staff function, with their captions; the set of kinds whose
// holders may receive the parents' information; and the older order of the
// kinds, read back by name.

#include "model/tables/decl/Personnels.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

// A set of kinds: bit k stands for the kind of value k.
using TypeEnsembleGenresFonctionPersonnel = uint8_t;

constexpr TypeEnsembleGenresFonctionPersonnel EnsembleGenresFonction(TypeGenreFonctionPersonnel AGenre) {
    return TypeEnsembleGenresFonctionPersonnel(1u << uint8_t(AGenre));
}

// Every kind but none and supervision.
inline constexpr TypeEnsembleGenresFonctionPersonnel GenresFonctionInfosParent =
    EnsembleGenresFonction(FP_Direction) | EnsembleGenresFonction(FP_VieScolaire) |
    EnsembleGenresFonction(FP_Administratif) | EnsembleGenresFonction(FP_Autre);

constexpr bool GenreFonctionDansEnsemble(TypeGenreFonctionPersonnel AGenre,
                                         TypeEnsembleGenresFonctionPersonnel AEnsemble) {
    return uint8_t(AGenre) < 8 && (AEnsemble & EnsembleGenresFonction(AGenre)) != 0;
}

// Empty for a value outside the enumeration.
QString LibellesGenreFonctionPersonnel(TypeGenreFonctionPersonnel AGenre);

// The same kind in the present order; FP_Aucune for a value outside the older enumeration.
TypeGenreFonctionPersonnel GenreFonctionDeAvant21(TypeGenreFonctionPersonnelAvant21 AGenre);

} // namespace vsm
