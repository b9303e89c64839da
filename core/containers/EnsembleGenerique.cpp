#include "core/containers/EnsembleGeneriqueImpl.h"

namespace vsm {

template class TEnsembleGenerique<uint32_t>;
template class TEnsembleGenerique<int32_t>;
template class TEnsembleGenerique<QString>;

} // namespace vsm
