#include "model/tables/TableUTI_AffectationsUtilisateurs.h"

namespace vsm {

// A built-in number of 0 names nobody: user 0 is never taken for the super-user.
bool TXiAffectationsUtilisateurs::EstSuperUtilisateur(uint32_t ANumeroUtilisateur) const {
    return ANumeroUtilisateur != 0 && ANumeroUtilisateur == FXiUtilisateur->NumeroSuperUtilisateur();
}

uint32_t TXiAffectationsUtilisateurs::ChercherAffectation(uint32_t ANumeroUtilisateur, uint32_t ANumeroProfil) const {
    TypeAffectationUtilisateur cle;
    cle.NumeroUtilisateur = ANumeroUtilisateur;
    cle.NumeroProfilServeur = ANumeroProfil;
    return IndexUtilisateurProfil()->ChercherPremier(cle, 2);
}

uint32_t TXiAffectationsUtilisateurs::GroupeDeUtilisateur(uint32_t ANumeroUtilisateur, uint32_t ANumeroProfil) const {
    if (EstSuperUtilisateur(ANumeroUtilisateur))
        return FXiGroupeUtilisateurs->NumeroGroupeAdministrateurs();
    const TypeAffectationUtilisateur* a = Contenu(ChercherAffectation(ANumeroUtilisateur, ANumeroProfil));
    return a ? a->NumeroGroupe : 0;
}

uint32_t TXiAffectationsUtilisateurs::LireGroupeDeUtilisateur(uint32_t ANumeroUtilisateur, uint32_t ANumeroProfil,
                                                              TypeGroupeUtilisateurs& AGroupe) const {
    const uint32_t groupe = GroupeDeUtilisateur(ANumeroUtilisateur, ANumeroProfil);
    if (!FXiGroupeUtilisateurs->TXi_::LireArticle(groupe, &AGroupe))
        FXiGroupeUtilisateurs->ViderContenu(&AGroupe);
    return groupe;
}

TypeGenreAutorisation TXiAffectationsUtilisateurs::AutorisationsDeUtilisateur(uint32_t ANumeroUtilisateur,
                                                                              uint32_t ANumeroProfil) const {
    if (!FXiUtilisateur->ExisteArticle(ANumeroUtilisateur))
        return GA_Consult;
    const TypeGroupeUtilisateurs* g =
        FXiGroupeUtilisateurs->Contenu(GroupeDeUtilisateur(ANumeroUtilisateur, ANumeroProfil));
    return g ? g->Autorisations : GA_Consult;
}

bool TXiAffectationsUtilisateurs::EstAdministrateur(uint32_t ANumeroUtilisateur, uint32_t ANumeroProfil) const {
    if (ANumeroUtilisateur == 0 || ANumeroUtilisateur == FXiUtilisateur->NumeroInvite())
        return false;
    if (EstSuperUtilisateur(ANumeroUtilisateur))
        return true;
    const TypeGroupeUtilisateurs* g =
        FXiGroupeUtilisateurs->Contenu(GroupeDeUtilisateur(ANumeroUtilisateur, ANumeroProfil));
    return g && g->Autorisations == GA_Admin;
}

} // namespace vsm
