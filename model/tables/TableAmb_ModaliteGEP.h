#pragma once
// The teaching modalities delivered by the ministry import, unique by code.

#include "model/tables/decl/ImportMinistere.h"

namespace vsm {

class TXiModaliteGEP : public TXiModaliteGEP_Base {
public:
    using TXiModaliteGEP_Base::TXiModaliteGEP_Base;

    // The modality of that code (case ignored); 0 when none.
    uint32_t GetNumeroParCode(const QString& ACode);
};

} // namespace vsm
