#pragma once
// The exit regimes: the rules on when a student may leave the premises. The
// regime with the empty code is the default one, which new students get: it
// can be neither modified nor deleted, and its number follows the table's
// transactions.

#include "model/tables/NumerosConserves.h"
#include "model/tables/decl/ReferencesEleve.h"

namespace vsm {

class TXiRegimeSortie : public TXiAvecNumerosConserves<TXiRegimeSortie_Base, 1> {
public:
    using TXiAvecNumerosConserves::TXiAvecNumerosConserves;

    // 0 when no regime has that code (case ignored).
    uint32_t GetNumeroParCode(const QString& ACode);
    // The default regime, 0 while none is recorded.
    uint32_t NumeroRegimeSortieParDefaut() const { return NumeroConserve(0); }
    void SetNumeroRegimeSortieParDefaut(uint32_t ANumero) { SetNumeroConserve(0, ANumero); }

    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override;
};

} // namespace vsm
