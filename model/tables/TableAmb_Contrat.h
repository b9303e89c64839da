#pragma once
// The contract nomenclature that classes and groups imported from the ministry
// point to. The contract with the empty code is the default one: it cannot be
// deleted, and its number follows the table's transactions.

#include "model/tables/decl/AssurancesEtContrats.h"

namespace vsm {

class TXiContrat : public TXiContrat_Base {
public:
    using TXiContrat_Base::TXiContrat_Base;

    // 0 when no contract has that code (case ignored).
    uint32_t GetNumeroParCode(const QString& ACode);

    // The default contract, 0 while none is recorded.
    uint32_t NumeroContratParDefaut() const { return FNumeroContratParDefaut; }
    void SetNumeroContratParDefaut(uint32_t ANumero);

    bool EstSupprimable(uint32_t ANumero) override;
    void Vider() override;
    void SauverEtat(TEtatXi& AEtat) const override;
    void RestaurerEtat(const TEtatXi& AEtat) override;

private:
    uint32_t FNumeroContratParDefaut = 0;
};

} // namespace vsm
