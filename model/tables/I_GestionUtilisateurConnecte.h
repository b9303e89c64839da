#pragma once
// How any code reaches the connected-user manager, which the application
// registers (its interface is declared with the store's connected-user
// operations).

#include "core/objects/DictionnaireExtensions.h"
#include "store/commands/UtilisateurConnecte.h"

namespace vsm::I_GestionUtilisateurConnecte {

// The registered manager; null when none (and off the main thread).
IPtr<IGestionUtilisateurConnecte> GetGestionUtilisateurConnecte();
// True and the manager when one is registered; false and null otherwise.
bool EssayerGestionUtilisateurConnecte(IPtr<IGestionUtilisateurConnecte>& AGestion);

} // namespace vsm::I_GestionUtilisateurConnecte
