#pragma once
// The two meals of a student's day, as the base configuration switches their
// management on and off. Ordinals match the meal kinds of the board regimes'
// table (midday 0, evening 1); that table declares its own enumeration under
// the plain name, hence the suffix here.

#include <cstdint>

namespace vsm {

enum class TypeGenreRepasEleveParam : uint8_t { RepasMidi, RepasSoir };
inline constexpr int cNbGenresRepasEleve = 2;

} // namespace vsm
