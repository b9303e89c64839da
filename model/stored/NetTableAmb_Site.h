#pragma once
// The stored forms of the sites and the principal site every base keeps
// (model/stored/decl/SessionsSitesViolations.toml).

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/SessionsSitesViolations.h"

namespace vsm {

inline constexpr TChaineRessource NetTableAmb_Site_RS_Principal{"NetTableAmb_Site_RS_Principal", u"Principal"};

// Light grey.
inline constexpr TColor CouleurSitePrincipal = 12632256;

// The principal site, found by its origin or made, becomes the table's
// principal site (0 when there is none).
class TGestionnaireArticlesInitiauxSite : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
};

} // namespace vsm
