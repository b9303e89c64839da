#pragma once
// The service modalities of teachers: the predefined full time, shared time and half time, and the user's own.

#include "model/tables/OriginesPredefinies.h"
#include "model/tables/decl/Modalites.h"

namespace vsm {

class TXiModaliteService : public TXiAvecOriginesPredefinies<TXiModaliteService_Base, OCMS_Pre_MiTemps> {
public:
    using TXiAvecOriginesPredefinies::TXiAvecOriginesPredefinies;
};

} // namespace vsm
