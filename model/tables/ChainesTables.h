#pragma once
// Resource strings shared by several tables.

#include "core/journal/ChainesRessources.h"

namespace vsm {

// The label shown for a motive or a reason that does not exist.
inline constexpr TChaineRessource RS_MotifNonEncoreConnu{"RS_MotifNonEncoreConnu", u"Motif non encore connu"};

} // namespace vsm
