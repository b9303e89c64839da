#include "core/containers/MappingIntegerInteger.h"

#include "core/containers/MappingGeneriqueImpl.h"

namespace vsm {

template struct TMappingGenerique<TOrdreMappingIntegerInteger>;

} // namespace vsm
