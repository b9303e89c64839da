#include "model/stored/NetTableAmb_AvisOrientation.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/RechercheParLibelle.h"

namespace vsm {

void TGestionnaireArticlesInitiauxAvisOrientation::CreerArticlesInitiaux(uint32_t) {
    auto* avis =
        BaseXiAmb() ? static_cast<TXiAvisOrientation*>(TableNetDansBase<TXiAvisOrientation>(BaseXiAmb())) : nullptr;
    if (!avis)
        return;
    for (const TChaineRessource* r :
         {&NetTableAmb_AvisOrientation_RS_TresFavorable, &NetTableAmb_AvisOrientation_RS_Favorable,
          &NetTableAmb_AvisOrientation_RS_DoitFaireSesPreuves, &NetTableAmb_AvisOrientation_RS_Reserve,
          &NetTableAmb_AvisOrientation_RS_TresReserve, &NetTableAmb_AvisOrientation_RS_Defavorable}) {
        const QString libelle = ChargerChaineRessource(*r);
        try {
            if (NumeroParTexte(avis->IndexLibelle(), &TypeAvisOrientation::Libelle, libelle) != 0)
                continue;
            TypeAvisOrientation a;
            avis->InitialiserArticle(a);
            a.Libelle = libelle;
            avis->Creer(a);
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Avis d'orientation %1 : %2").arg(libelle, e.Message()));
        }
    }
}

} // namespace vsm
