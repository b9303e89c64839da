#include "core/containers/MappingStringCardinal.h"

#include "core/containers/MappingGeneriqueImpl.h"

namespace vsm {

template struct TMappingGenerique<TOrdreMappingStringCardinal>;

} // namespace vsm
