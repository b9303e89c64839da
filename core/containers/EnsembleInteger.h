#pragma once
// Sorted set of signed 32-bit numbers, in signed order,
// without duplicates, passed by value with copy-on-write storage.

#include "core/containers/EnsembleGenerique.h"

namespace vsm {

using TypeEnsembleInteger = TEnsembleGenerique<int32_t>;

} // namespace vsm
