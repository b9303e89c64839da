#pragma once
// The establishments the base manages: exactly one principal establishment,
// which cannot be deleted, and possibly secondary ones, each with its default letterhead.

#include "model/tables/decl/Etablissements.h"

namespace vsm {

class TXiEtablissementBase : public TXiEtablissementBase_Base {
public:
    using TXiEtablissementBase_Base::TXiEtablissementBase_Base;

    // The principal establishment for Et_Principal; always 0 for Et_Secondaire.
    uint32_t GetNumeroParRang(TypeRangEtablissement ARang) const;
    uint32_t GetNumeroEtablissementPrincipal() const { return GetNumeroParRang(Et_Principal); }
    // The establishments whose default letterhead it is.
    TCardinalDynArray NumerosParEntete(uint32_t ANumeroEntete) const;
    bool EstMultiEtablissement() const { return NombreArticles() > 1; }

    bool EstSupprimable(uint32_t ANumero) override;

protected:
    TypeModeIndexation DeclIndexRang(const TypeEtablissementBase& AArticle) override;
    // A new establishment of the base takes the principal letterhead.
    void InitialiserArticleVide(TypeEtablissementBase& AArticle) override;
};

} // namespace vsm
