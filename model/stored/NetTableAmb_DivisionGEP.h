#pragma once
// The stored form of the ministry divisions: the contract is required only
// when a division is written (model/stored/decl/Disciplines.toml).

#include "model/stored/decl/Disciplines.h"

namespace vsm {

class TNetDivisionGEP : public TNetDivisionGEP_Base {
public:
    using TNetDivisionGEP_Base::TNetDivisionGEP_Base;

protected:
    // Read without contract, reported by the next write of the base.
    bool ContratObligatoire(const TypeNetDivisionGEP&, uint8_t) override { return false; }
    bool ContratObligatoire(const TypeDivisionGEP&, uint8_t) override { return true; }
};

} // namespace vsm
