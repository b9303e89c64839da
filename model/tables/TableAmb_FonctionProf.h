#pragma once
// The functions of teachers (teaching, management, supervision ...). The
// built-in functions are kept from change once the base has found or made
// them; the set that keeps them is bound to the table, so it loses a deleted
// function and follows the table's transactions.

#include "model/tables/decl/ReferencesProfesseur.h"
#include "store/xi/OutilsXi.h"

namespace vsm {

class TXiFonctionProf : public TXiFonctionProf_Base {
public:
    // The table owns the set through its binding hook.
    TXiFonctionProf() : FArticlesProteges(new TEnsembleNumerosArticles(this)) {}

    void ProtegerArticle(uint32_t ANumero) { FArticlesProteges->Add(ANumero); }
    bool EstProtege(uint32_t ANumero) const { return FArticlesProteges->Contains(ANumero); }

    bool EstModifiable(uint32_t ANumero) override { return !EstProtege(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return !EstProtege(ANumero); }

    void InitialiserArticleVide(TypeFonctionProf& AArticle) override;

protected:
    TypeModeIndexation DeclIndexOrigineCreation(const TypeFonctionProf& AArticle) override;

private:
    TEnsembleNumerosArticles* FArticlesProteges;
};

} // namespace vsm
