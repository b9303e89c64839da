#pragma once
// Sorted set of unsigned 32-bit numbers (record numbers), in unsigned order,
// without duplicates, passed by value with copy-on-write storage.

#include "core/containers/EnsembleGenerique.h"

namespace vsm {

using TypeEnsembleCardinal = TEnsembleGenerique<uint32_t>;

} // namespace vsm
