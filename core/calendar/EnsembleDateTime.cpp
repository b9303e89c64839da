#include "core/calendar/EnsembleDateTime.h"

#include "core/containers/EnsembleGeneriqueImpl.h"

namespace vsm {

template class TEnsembleGenerique<TDateTime>;

} // namespace vsm
