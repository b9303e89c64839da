#pragma once
// A small set of resource kinds, for the lookups that take several at once.

#include "core/calendar/Type_GenreRessource.h"

#include <cstdint>
#include <initializer_list>

namespace vsm {

// A set of resource kinds, one bit per kind.
class TypeEnsembleGenresRessource {
public:
    constexpr TypeEnsembleGenresRessource() = default;
    constexpr TypeEnsembleGenresRessource(std::initializer_list<TypeGenreRessource> AGenres) {
        for (TypeGenreRessource g : AGenres)
            FBits = uint8_t(FBits | 1u << uint8_t(g));
    }
    constexpr bool Contient(TypeGenreRessource AGenre) const { return (FBits >> uint8_t(AGenre) & 1u) != 0; }
    constexpr bool EstVide() const { return FBits == 0; }

private:
    uint8_t FBits = 0;
};

// The kinds of resource whose absence teachers may accompany.
inline constexpr TypeEnsembleGenresRessource GenresAbsencesAccompagnees{
    TypeGenreRessource::Groupe, TypeGenreRessource::Classe, TypeGenreRessource::PartieDivision};

} // namespace vsm
