#pragma once
// Kinds of establishment. The built-in kinds (the empty kind, "COLLEGE",
// "LYCEE") can be neither changed nor deleted; the table keeps the number of
// the empty kind, which follows its transactions.

#include "model/tables/NumeroConserve.h"
#include "model/tables/decl/Etablissements.h"

namespace vsm {

class TXiGenreEtablissement : public TXiGenreEtablissement_Base {
public:
    using TXiGenreEtablissement_Base::TXiGenreEtablissement_Base;

    // The kind exists and is built in.
    bool EstPredefini(uint32_t ANumero) const;
    uint32_t NumeroGenreVide() const { return FNumeroGenreVide.Valeur(); }
    void SetNumeroGenreVide(uint32_t ANumero) { FNumeroGenreVide.Definir(ANumero); }

    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override;
    void Vider() override;
    TXi_* DebuterTransaction() override;
    void Valider() override;
    void Annuler() override;

protected:
    TypeModeIndexation DeclIndexOrigineCreation(const TypeGenreEtablissement& AArticle) override;
    void InitialiserArticleVide(TypeGenreEtablissement& AArticle) override;

private:
    TNumeroConserve FNumeroGenreVide;
};

} // namespace vsm
