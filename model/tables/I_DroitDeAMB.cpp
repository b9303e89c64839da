#include "model/tables/I_DroitDeAMB.h"

namespace vsm::I_DroitDeAMB {

IPtr<IDroitDeAMB> GetDroitDeAMB() { return Extension<IDroitDeAMB>(); }

} // namespace vsm::I_DroitDeAMB
