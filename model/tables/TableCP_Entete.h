#pragma once
// Letterheads printed on documents. The built-in principal letterhead cannot be
// deleted; the table keeps its number, which follows its transactions.

#include "model/tables/NumeroConserve.h"
#include "model/tables/decl/Etablissements.h"

namespace vsm {

class TXiEnteteCP : public TXiEnteteCP_Base {
public:
    using TXiEnteteCP_Base::TXiEnteteCP_Base;

    uint32_t GetNumeroParLibelle(const QString& ALibelle) const;
    uint32_t NumeroEntetePrincipal() const { return FNumeroEntetePrincipal.Valeur(); }
    void SetNumeroEntetePrincipal(uint32_t ANumero) { FNumeroEntetePrincipal.Definir(ANumero); }

    bool EstSupprimable(uint32_t ANumero) override;
    void Vider() override;
    TXi_* DebuterTransaction() override;
    void Valider() override;
    void Annuler() override;

protected:
    TypeModeIndexation DeclIndexOrigineCreation(const TypeEnteteCP& AArticle) override;
    // Logo and text shown, framed, on the right, in proportion; all five lines
    // printed, sized 9, 9, 8, 8, 8; a logo of 84 by 84.
    void InitialiserArticleVide(TypeEnteteCP& AArticle) override;

private:
    TNumeroConserve FNumeroEntetePrincipal;
};

} // namespace vsm
