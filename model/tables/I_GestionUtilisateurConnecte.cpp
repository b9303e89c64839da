#include "model/tables/I_GestionUtilisateurConnecte.h"

namespace vsm::I_GestionUtilisateurConnecte {

IPtr<IGestionUtilisateurConnecte> GetGestionUtilisateurConnecte() { return Extension<IGestionUtilisateurConnecte>(); }

bool EssayerGestionUtilisateurConnecte(IPtr<IGestionUtilisateurConnecte>& AGestion) {
    AGestion = GetGestionUtilisateurConnecte();
    return AGestion != nullptr;
}

} // namespace vsm::I_GestionUtilisateurConnecte
