#pragma once
// The kind of person a letter, e-mail or SMS goes to or is about, with its
// caption and the code the list of sent SMS shows beside it.

#include "model/tables/Type_CategorieMessage.h"

namespace vsm {

inline uint32_t GenreIndividuMessageVersCardinal(TypeGenreIndividuMessage AGenre) {
    return EnumereVersCardinal(AGenre, TypeInfoTypeGenreIndividuMessage);
}

// A stored integer read back as a kind: its low byte.
inline TypeGenreIndividuMessage GenreIndividuMessageDeValeur(int32_t AValeur) {
    return TypeGenreIndividuMessage(uint8_t(AValeur));
}

// Empty for a value outside the enumeration.
QString LibelleGenreIndividuMessage(TypeGenreIndividuMessage AGenre);
// 100 + the value; 0 for a value outside the enumeration.
uint32_t CodeAffichageGenreIndividuMessage(TypeGenreIndividuMessage AGenre);

} // namespace vsm
