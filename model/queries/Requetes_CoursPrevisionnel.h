#pragma once
// The forecast courses, their services and their forecast classes, held for the callers that reach them through the
// school base. It has no operation of its own.

#include "store/xi/BaseXi.h"

namespace vsm {

class TXiClassePrev;
class TXiCoursPrevisionnel;
class TXiServicePrevisionnel;

class TRequetesCoursPrevisionnel : public TRequetesXi {
public:
    TRequetesCoursPrevisionnel(TBaseXi* ABase, TXiCoursPrevisionnel* AXiCoursPrevisionnel,
                               TXiServicePrevisionnel* AXiServicePrevisionnel, TXiClassePrev* AXiClassePrev);

private:
    TXiCoursPrevisionnel* FXiCoursPrevisionnel;
    TXiServicePrevisionnel* FXiServicePrevisionnel;
    TXiClassePrev* FXiClassePrev;
};

} // namespace vsm
