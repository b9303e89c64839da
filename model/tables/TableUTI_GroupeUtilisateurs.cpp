#include "model/tables/TableUTI_GroupeUtilisateurs.h"

namespace vsm {

bool TXiGroupeUtilisateurs::EstGroupeAdministrateurs(uint32_t ANumero) const {
    TypeGroupeUtilisateurs groupe;
    LireArticle(ANumero, groupe);
    return groupe.Autorisations == GA_Admin;
}

uint32_t TXiGroupeUtilisateurs::ChercherParNom(const QString& ANom) const {
    TypeGroupeUtilisateurs cle;
    cle.Nom = ANom;
    return IndexNom()->ChercherPremier(cle, 1);
}

} // namespace vsm
