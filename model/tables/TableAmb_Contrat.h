#pragma once
// The contract nomenclature that classes and groups imported from the ministry
// point to. The contract with the empty code is the default one: it cannot be
// deleted, and its number follows the table's transactions.

#include "model/tables/NumerosConserves.h"
#include "model/tables/decl/AssurancesEtContrats.h"

namespace vsm {

class TXiContrat : public TXiAvecNumerosConserves<TXiContrat_Base, 1> {
public:
    using TXiAvecNumerosConserves::TXiAvecNumerosConserves;

    // 0 when no contract has that code (case ignored).
    uint32_t GetNumeroParCode(const QString& ACode);
    // The default contract, 0 while none is recorded.
    uint32_t NumeroContratParDefaut() const { return NumeroConserve(0); }
    void SetNumeroContratParDefaut(uint32_t ANumero) { SetNumeroConserve(0, ANumero); }

    bool EstSupprimable(uint32_t ANumero) override;
};

} // namespace vsm
