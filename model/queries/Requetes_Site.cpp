#include "model/queries/Requetes_Site.h"

#include "model/tables/TableAmb_Salle.h"
#include "model/tables/TableAmb_Site.h"

namespace vsm {

TRequetesSite::TRequetesSite(TBaseXi* ABase, TXiSite* AXiSite, TXiSalle* AXiSalle)
    : TRequetesXi(ABase), FXiSite(AXiSite), FXiSalle(AXiSalle) {}

void TRequetesSite::NomSiteDeSalle(uint32_t ANumeroSalle, QString& ATexte) const {
    ATexte.clear();
    TypeSalle salle;
    if (!FXiSalle->LireArticleSiExiste(ANumeroSalle, salle))
        return;
    TypeSite site;
    if (FXiSite->LireArticleSiExiste(salle.NumeroSite, site))
        ATexte = site.Nom;
}

} // namespace vsm
