#pragma once
// The communications between the school-life office and families: one per
// contact about one student.

#include "model/tables/decl/Communications.h"

namespace vsm {

class TXiCommunication : public TXiCommunication_Base {
public:
    using TXiCommunication_Base::TXiCommunication_Base;

    // True when the communication and its medium exist and the medium is an
    // incoming one.
    bool EstReception(uint32_t ANumero) const;
};

} // namespace vsm
