#pragma once
// The classes and class parts delivered by the ministry import. A name is
// unique among the whole classes, and among the class parts, of one establishment
// of the base.

#include "model/tables/decl/ImportMinistere.h"

namespace vsm {

class TXiDivisionGEP : public TXiDivisionGEP_Base {
public:
    using TXiDivisionGEP_Base::TXiDivisionGEP_Base;

    // The classes of that contract, in index order.
    TCardinalDynArray GetNumerosParContrat(uint32_t ANumeroContrat);
    // The classes of that main teacher (0: those without one), in index order.
    TCardinalDynArray GetNumerosParProfPrincipal(uint32_t ANumeroProfPrincipal);
    // The first class (lowest number) with that name (case ignored) that is a
    // part or a whole class as APartie says, in any establishment; 0 when none.
    uint32_t GetNumeroParNomEtPartie(const QString& ANom, bool APartie);

protected:
    // The base's principal establishment and the default contract.
    void InitialiserArticleVide(TypeDivisionGEP& AArticle) override;
};

} // namespace vsm
