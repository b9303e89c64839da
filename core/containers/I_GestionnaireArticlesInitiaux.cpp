#include "core/containers/I_GestionnaireArticlesInitiaux.h"

namespace vsm {

TGestionnaireArticlesInitiaux::~TGestionnaireArticlesInitiaux() = default;
void TGestionnaireArticlesInitiaux::Initialiser(bool) {}
void TGestionnaireArticlesInitiaux::DeclarerArticlesParDefaut(bool) {}
void TGestionnaireArticlesInitiaux::CreerArticlesInitiaux(uint32_t) {}

} // namespace vsm
