#include "core/containers/OrdreElements.h"

#include <cstdint>

// The list bodies name their element order through a using-declaration, which
// only sees the overloads declared before it: the Int64 order comes first.
namespace vsm::detail {
inline int32_t ComparerElements(int64_t A, int64_t B) noexcept { return A < B ? -1 : (A > B ? 1 : 0); }
inline bool Inferieur(int64_t A, int64_t B) noexcept { return A < B; }
} // namespace vsm::detail

#include "core/containers/ListeGeneriqueImpl.h"
#include "ui/controls/ListesInt64Double.h"

namespace vsm {

template class TListeGenerique<int64_t>;
template class TListeGenerique<double>;

} // namespace vsm
