#include "core/containers/MappingIntegerEnsembleInteger.h"

#include "core/containers/MappingGeneriqueImpl.h"

namespace vsm {

template struct TMappingGenerique<TOrdreMappingIntegerEnsembleInteger>;

} // namespace vsm
