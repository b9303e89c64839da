#include "core/containers/MappingCardinalEnsembleCardinal.h"

#include "core/containers/MappingGeneriqueImpl.h"

namespace vsm {

template struct TMappingGenerique<TOrdreMappingCardinalEnsembleCardinal>;

} // namespace vsm
