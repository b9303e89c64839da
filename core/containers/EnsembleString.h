#pragma once
// Sorted set of UTF-16 strings, in ordinal order (code unit by code unit, case-sensitive),
// without duplicates, passed by value with copy-on-write storage.

#include "core/containers/EnsembleGenerique.h"

namespace vsm {

using TypeEnsembleString = TEnsembleGenerique<QString>;

} // namespace vsm
