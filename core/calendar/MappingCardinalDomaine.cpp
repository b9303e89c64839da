#include "core/calendar/MappingCardinalDomaine.h"

#include "core/containers/MappingGeneriqueImpl.h"

namespace vsm {

template struct TMappingGenerique<TOrdreMappingCardinalDomaine>;

} // namespace vsm
