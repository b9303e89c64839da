#pragma once
// An ordered list of week domains; two elements are equal when their masked
// weeks are equal. It is not sorted: it has no AddNoDup, SortInPlace or GetSort.

#include "core/calendar/Domaine.h"
#include "core/containers/ListeGenerique.h"

namespace vsm {

using TypeListeDomaine = TListeGenerique<TypeDomaine>;

} // namespace vsm
