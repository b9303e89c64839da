#include "core/containers/MappingCardinalInteger.h"

#include "core/containers/MappingGeneriqueImpl.h"

namespace vsm {

template struct TMappingGenerique<TOrdreMappingCardinalInteger>;

} // namespace vsm
