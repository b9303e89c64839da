#pragma once
// Ordered list of signed 32-bit numbers,
// duplicates allowed, passed by value with copy-on-write storage.

#include "core/containers/ListeGenerique.h"

namespace vsm {

using TypeListeInteger = TListeGenerique<int32_t>;

} // namespace vsm
