#pragma once
// Ordered list of UTF-16 strings, ordered code unit by code unit,
// duplicates allowed, passed by value with copy-on-write storage.

#include "core/containers/ListeGenerique.h"

namespace vsm {

using TypeListeString = TListeGenerique<QString>;

} // namespace vsm
