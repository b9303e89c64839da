#include "core/containers/MappingCardinalCardinal.h"

#include "core/containers/MappingGeneriqueImpl.h"

namespace vsm {

template struct TMappingGenerique<TOrdreMappingCardinalCardinal>;

} // namespace vsm
