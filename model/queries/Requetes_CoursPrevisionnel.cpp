#include "model/queries/Requetes_CoursPrevisionnel.h"

namespace vsm {

TRequetesCoursPrevisionnel::TRequetesCoursPrevisionnel(TBaseXi* ABase, TXiCoursPrevisionnel* AXiCoursPrevisionnel,
                                                       TXiServicePrevisionnel* AXiServicePrevisionnel,
                                                       TXiClassePrev* AXiClassePrev)
    : TRequetesXi(ABase), FXiCoursPrevisionnel(AXiCoursPrevisionnel), FXiServicePrevisionnel(AXiServicePrevisionnel),
      FXiClassePrev(AXiClassePrev) {}

} // namespace vsm
