#pragma once
// The sites (buildings or premises) of the establishment. One of them is the
// principal site, created with every base; rooms without a site of their own
// take it.

#include "model/tables/NumerosConserves.h"
#include "model/tables/decl/EmploiDuTemps.h"

namespace vsm {

class TXiSite : public TXiAvecNumerosConserves<TXiSite_Base, 1> {
public:
    using TXiAvecNumerosConserves::TXiAvecNumerosConserves;

    // The principal site; 0 until the base's built-in articles are in place.
    uint32_t GetNumeroSitePrincipal() const { return NumeroConserve(0); }
    void SetNumeroSitePrincipal(uint32_t ANumero) { SetNumeroConserve(0, ANumero); }

    bool EstModifiable(uint32_t) override { return true; }
    // The principal site stays.
    bool EstSupprimable(uint32_t ANumero) override { return ANumero != GetNumeroSitePrincipal(); }
    void InitialiserArticleVide(TypeSite& AArticle) override;

protected:
    // Only the principal site is in the index, once at most.
    TypeModeIndexation DeclIndexOrigineCreation(const TypeSite& AArticle) override;
};

} // namespace vsm
