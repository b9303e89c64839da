#pragma once
// Ordered lists of signed 64-bit numbers and of doubles, of the same family as
// the Cardinal and Integer lists: a count and a shared array copied on the
// first write, positions counted from the end when negative.
//
// Default order: signed numeric order for Int64, numeric order for Double.
// Equality is exact: bit-equal Int64 values, numerically equal doubles (no
// tolerance, so 0.1 + 0.2 is not 0.3, and NaN equals nothing).

#include "core/containers/ListeGenerique.h"

#include <cstdint>

namespace vsm {

using TInt64DynArray = TDynArray<int64_t>;
using TDoubleDynArray = TDynArray<double>;

using TypeListeInt64 = TListeGenerique<int64_t>;
using TypeListeDouble = TListeGenerique<double>;

extern template class TListeGenerique<int64_t>;
extern template class TListeGenerique<double>;

} // namespace vsm
