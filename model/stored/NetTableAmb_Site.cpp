#include "model/stored/NetTableAmb_Site.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Site.h"

namespace vsm {

void TGestionnaireArticlesInitiauxSite::DeclarerArticlesParDefaut(bool ASansCreation) {
    auto* sites = static_cast<TXiSite*>(TableNetDansBase<TXiSite>(BaseXiAmb()));
    if (!sites)
        return;
    TypeSite s;
    sites->InitialiserArticle(s);
    s.OrigineCreation = OCS_Pre_Principal;
    uint32_t numero = sites->IndexOrigineCreation()->ChercherPremier(s);
    if (numero == 0 && !ASansCreation) {
        s.Nom = ChargerChaineRessource(NetTableAmb_Site_RS_Principal);
        s.Couleur = CouleurSitePrincipal;
        try {
            numero = sites->Creer(s);
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Site principal non créé : %1").arg(e.Message()));
            numero = 0;
        }
    }
    sites->SetNumeroSitePrincipal(numero);
}

} // namespace vsm
