#pragma once
// The user groups of a users base: each group's rights level and detailed rights.

#include "model/tables/decl/Utilisateurs.h"

namespace vsm {

class TXiGroupeUtilisateurs : public TXiGroupeUtilisateurs_Base {
public:
    using TXiGroupeUtilisateurs_Base::TXiGroupeUtilisateurs_Base;

    // The built-in administrators' group (0 until the users base names it).
    uint32_t NumeroGroupeAdministrateurs() const { return FNumeroGroupeAdministrateurs; }
    void SetNumeroGroupeAdministrateurs(uint32_t ANumero) { FNumeroGroupeAdministrateurs = ANumero; }

    // Whether the group's level is GA_Admin; EExceptionArticleInexistant when it does not exist.
    bool EstGroupeAdministrateurs(uint32_t ANumero) const;
    // The first group of that name in the name index (case ignored), 0 when none.
    uint32_t ChercherParNom(const QString& ANom) const;

private:
    uint32_t FNumeroGroupeAdministrateurs = 0;
};

} // namespace vsm
