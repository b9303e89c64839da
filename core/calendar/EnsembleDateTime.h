#pragma once
// A sorted set of date-times (dates of lessons, of events), compared exactly:
// two values are one element only when the doubles are equal.

#include "core/containers/EnsembleGenerique.h"
#include "platform/rtl/DateTime.h"

namespace vsm {

using TypeEnsembleDateTime = TEnsembleGenerique<TDateTime>;

} // namespace vsm
