#pragma once
// An ordered list of timetable places; it is not sorted: it has no AddNoDup,
// SortInPlace or GetSort.

#include "core/calendar/Type_PlaceEtDuree.h"
#include "core/containers/ListeGenerique.h"

namespace vsm {

using TypeListePlaceEtDuree = TListeGenerique<TypePlaceEtDuree>;

} // namespace vsm
