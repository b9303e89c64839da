#pragma once
// The users of a users base, found by their scrambled login.

#include "model/tables/decl/Utilisateurs.h"

namespace vsm {

class TXiUtilisateur : public TXiUtilisateur_Base {
public:
    using TXiUtilisateur_Base::TXiUtilisateur_Base;

    // The built-in super-user and guest (0 until the users base names them).
    uint32_t NumeroSuperUtilisateur() const { return FNumeroSuperUtilisateur; }
    void SetNumeroSuperUtilisateur(uint32_t ANumero) { FNumeroSuperUtilisateur = ANumero; }
    uint32_t NumeroInvite() const { return FNumeroInvite; }
    void SetNumeroInvite(uint32_t ANumero) { FNumeroInvite = ANumero; }

    // Whether a user other than the super-user has a password. A password that
    // cannot be unscrambled counts as one: a damaged base still asks for a login.
    bool AuMoinsUnMotDePasse() const;
    // The user whose login equals ALogin with case and accents ignored; unless
    // ALogin ignores accents itself (mode 3), the stored login must also equal
    // it under the union of both modes. 0 when none.
    uint32_t ChercherParLogin(const TypeLoginChiffre& ALogin) const;
    // Civility, name and first name, trimmed; the clear login for a user
    // without a name; empty for a missing user.
    QString LibelleUtilisateur(uint32_t ANumero) const;

private:
    uint32_t FNumeroSuperUtilisateur = 0;
    uint32_t FNumeroInvite = 0;
};

} // namespace vsm
