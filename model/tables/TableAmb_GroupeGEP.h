#pragma once
// The groups received from the GEP administrative system.

#include "model/tables/decl/Groupes.h"

namespace vsm {

class TXiGroupeGEP : public TXiGroupeGEP_Base {
public:
    using TXiGroupeGEP_Base::TXiGroupeGEP_Base;

    // The GEP groups of a contract, by number.
    TCardinalDynArray GetNumerosGroupesGEPDuContrat(uint32_t ANumeroContrat) const;

protected:
    // Of the principal establishment and the default contract.
    void InitialiserArticleVide(TypeGroupeGEP& AArticle) override;
};

} // namespace vsm
