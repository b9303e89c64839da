#pragma once
// The group of each user in each server profile of a users base, and the
// rights level and administrator test that follow from it.

#include "model/tables/TableUTI_GroupeUtilisateurs.h"
#include "model/tables/TableUTI_ProfilServeur.h"
#include "model/tables/TableUTI_Utilisateur.h"

namespace vsm {

class TXiAffectationsUtilisateurs : public TXiAffectationsUtilisateurs_Base {
public:
    using TXiAffectationsUtilisateurs_Base::TXiAffectationsUtilisateurs_Base;

    // The assignment of the user in the profile, 0 when none.
    uint32_t ChercherAffectation(uint32_t ANumeroUtilisateur, uint32_t ANumeroProfil) const;
    // The user's group in the profile: the administrators' group for the
    // super-user; 0 when unassigned.
    uint32_t GroupeDeUtilisateur(uint32_t ANumeroUtilisateur, uint32_t ANumeroProfil) const;
    // GroupeDeUtilisateur, and the group's record when there is one (else the empty record).
    uint32_t LireGroupeDeUtilisateur(uint32_t ANumeroUtilisateur, uint32_t ANumeroProfil,
                                     TypeGroupeUtilisateurs& AGroupe) const;
    // GA_Consult for a missing user or one without a readable group.
    TypeGenreAutorisation AutorisationsDeUtilisateur(uint32_t ANumeroUtilisateur, uint32_t ANumeroProfil) const;
    // Never the guest; always the super-user; otherwise a user whose group in
    // the profile exists with the level GA_Admin.
    bool EstAdministrateur(uint32_t ANumeroUtilisateur, uint32_t ANumeroProfil) const;

private:
    bool EstSuperUtilisateur(uint32_t ANumeroUtilisateur) const;
};

using TAffectationsUtilisateurs = TXiAffectationsUtilisateurs;

} // namespace vsm
