#pragma once
// Letterheads printed on documents. The built-in principal letterhead cannot be
// deleted; the table keeps its number, which follows its transactions.

#include "model/tables/NumerosConserves.h"
#include "model/tables/decl/Etablissements.h"

namespace vsm {

class TXiEnteteCP : public TXiAvecNumerosConserves<TXiEnteteCP_Base, 1> {
public:
    using TXiAvecNumerosConserves::TXiAvecNumerosConserves;

    uint32_t GetNumeroParLibelle(const QString& ALibelle) const;
    uint32_t NumeroEntetePrincipal() const { return NumeroConserve(0); }
    void SetNumeroEntetePrincipal(uint32_t ANumero) { SetNumeroConserve(0, ANumero); }

    bool EstSupprimable(uint32_t ANumero) override;

protected:
    TypeModeIndexation DeclIndexOrigineCreation(const TypeEnteteCP& AArticle) override;
    // Logo and text shown, framed, on the right, in proportion; all five lines
    // printed, sized 9, 9, 8, 8, 8; a logo of 84 by 84.
    void InitialiserArticleVide(TypeEnteteCP& AArticle) override;
};

} // namespace vsm
