#pragma once
// The exit regimes: the rules on when a student may leave the premises. The
// regime with the empty code is the default one, which new students get: it
// can be neither modified nor deleted, and its number follows the table's
// transactions.

#include "model/tables/decl/ReferencesEleve.h"

namespace vsm {

class TXiRegimeSortie : public TXiRegimeSortie_Base {
public:
    using TXiRegimeSortie_Base::TXiRegimeSortie_Base;

    // 0 when no regime has that code (case ignored).
    uint32_t GetNumeroParCode(const QString& ACode);

    // The default regime, 0 while none is recorded.
    uint32_t NumeroRegimeSortieParDefaut() const { return FNumeroRegimeSortieParDefaut; }
    void SetNumeroRegimeSortieParDefaut(uint32_t ANumero);

    void SauverEtat(TEtatXi& AEtat) const override;
    void RestaurerEtat(const TEtatXi& AEtat) override;
    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override;
    void Vider() override;

private:
    bool EstParDefaut(uint32_t ANumero) const { return ANumero != 0 && ANumero == FNumeroRegimeSortieParDefaut; }

    uint32_t FNumeroRegimeSortieParDefaut = 0;
};

} // namespace vsm
