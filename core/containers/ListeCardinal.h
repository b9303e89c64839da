#pragma once
// Ordered list of unsigned 32-bit numbers, mostly record numbers of the store,
// duplicates allowed, passed by value with copy-on-write storage.

#include "core/containers/ListeGenerique.h"

namespace vsm {

using TypeListeCardinal = TListeGenerique<uint32_t>;

} // namespace vsm
