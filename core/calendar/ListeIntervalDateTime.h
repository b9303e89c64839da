#pragma once
// The set operations on arrays of date spans: normalise (sort and merge),
// intersect, subtract whole days. Each answers a new array.

#include "core/calendar/Type_IntervalDatetime.h"
#include "core/containers/ListeGenerique.h"

namespace vsm {

// An ordered list of spans; without a comparison, sorted by start only.
using TypeListeIntervalDatetime = TListeGenerique<TypeIntervalDateTime>;

// Sorted by start and merged; spans that overlap or follow each other day to
// day ([1..10] and [11..20]) become one. Fewer than two spans come back as they are.
TIntervalDatetimeDynArray FusionnerIntervalles(const TIntervalDatetimeDynArray& AIntervalles);
// The normalised instants in both.
TIntervalDatetimeDynArray IntersectionIntervalles(const TIntervalDatetimeDynArray& A,
                                                  const TIntervalDatetimeDynArray& B);
// The normalised days of A that are not in B; A as it is when B is empty.
TIntervalDatetimeDynArray DifferenceIntervalles(const TIntervalDatetimeDynArray& A, const TIntervalDatetimeDynArray& B);

} // namespace vsm
