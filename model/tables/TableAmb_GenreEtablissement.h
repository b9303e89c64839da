#pragma once
// Kinds of establishment. The built-in kinds (the empty kind, "COLLEGE",
// "LYCEE") can be neither changed nor deleted; the table keeps the number of
// the empty kind, which follows its transactions.

#include "model/tables/NumerosConserves.h"
#include "model/tables/decl/Etablissements.h"

namespace vsm {

class TXiGenreEtablissement : public TXiAvecNumerosConserves<TXiGenreEtablissement_Base, 1> {
public:
    using TXiAvecNumerosConserves::TXiAvecNumerosConserves;

    // The kind exists and is built in.
    bool EstPredefini(uint32_t ANumero) const;
    uint32_t NumeroGenreVide() const { return NumeroConserve(0); }
    void SetNumeroGenreVide(uint32_t ANumero) { SetNumeroConserve(0, ANumero); }

    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override;

protected:
    TypeModeIndexation DeclIndexOrigineCreation(const TypeGenreEtablissement& AArticle) override;
    void InitialiserArticleVide(TypeGenreEtablissement& AArticle) override;
};

} // namespace vsm
