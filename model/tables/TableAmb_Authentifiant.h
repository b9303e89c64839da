#pragma once
// The authenticators of a school base: one scrambled login and password of
// one person for one way of connecting. A login exists once per kind of
// authenticator and population, case and accents ignored.

#include "model/tables/decl/Authentifiants.h"

namespace vsm {

class TXiAuthentifiant : public TXiAuthentifiant_Base {
public:
    using TXiAuthentifiant_Base::TXiAuthentifiant_Base;

    // The authenticator of that key (login compared without case and accents), 0 when none.
    uint32_t ChercherAuthentifiant(const TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenreAuthentifiant,
                                   TypeGenreConnexion AGenreConnexion) const;
    // The same; then, unless ALogin ignores accents itself (mode 3), the stored
    // login must equal ALogin under the union of both modes. 0 when refused.
    uint32_t ChercherParLogin(const TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenreAuthentifiant,
                              TypeGenreConnexion AGenreConnexion) const;
    // A new record of the table for that population and kind.
    void InitialiserAuthentifiant(TypeGenreConnexion AGenreConnexion, TypeGenreAuthentifiant AGenreAuthentifiant,
                                  TypeAuthentifiant& AArticle);
    void InitialiserAuthentifiantENT(TypeGenreConnexion AGenreConnexion, TypeAuthentifiant& AArticle);

    // Empty login and password (scrambled), shown, set now by initialisation.
    void InitialiserArticleVide(TypeAuthentifiant& AArticle) override;
};

} // namespace vsm
