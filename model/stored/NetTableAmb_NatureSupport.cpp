#include "model/stored/NetTableAmb_NatureSupport.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_NatureSupport.h"

namespace vsm {

uint32_t
TGestionnaireArticlesInitiauxNatureSupport::CreerNatureSupportInitiale(bool ASansCreation, const QString& ALibelle,
                                                                       TypeOrigineCreationNatureSupport AOrigine) {
    auto* natures =
        BaseXiAmb() ? static_cast<TXiNatureSupport*>(TableNetDansBase<TXiNatureSupport>(BaseXiAmb())) : nullptr;
    if (!natures)
        return 0;
    try {
        TypeNatureSupport cle;
        cle.OrigineCreation = AOrigine;
        if (const uint32_t trouvee = natures->IndexOrigineCreation()->ChercherPremier(cle))
            return trouvee;
        cle.Libelle = ALibelle;
        uint32_t numero = natures->IndexLibelle()->ChercherPremier(cle);
        if (numero == 0 && !ASansCreation) {
            TypeNatureSupport n;
            natures->InitialiserArticle(n);
            n.Libelle = ALibelle;
            numero = natures->Creer(n);
        }
        if (numero != 0) {
            TypeNatureSupport n;
            natures->LireArticle(numero, n);
            n.OrigineCreation = AOrigine;
            natures->Modifier(numero, n);
        }
        return numero;
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("Nature de support \"%1\" : %2").arg(ALibelle, e.Message()));
        return 0;
    }
}

void TGestionnaireArticlesInitiauxNatureSupport::DeclarerArticlesParDefaut(bool ASansCreation) {
    CreerNatureSupportInitiale(ASansCreation, ChargerChaineRessource(NetTableAmb_NatureSupport_RS_CH), OCNS_Pre_CH);
    CreerNatureSupportInitiale(ASansCreation, ChargerChaineRessource(NetTableAmb_NatureSupport_RS_PEPS), OCNS_Pre_PEPS);
    CreerNatureSupportInitiale(ASansCreation, ChargerChaineRessource(NetTableAmb_NatureSupport_RS_BMP), OCNS_Pre_BMP);
    CreerNatureSupportInitiale(ASansCreation, ChargerChaineRessource(NetTableAmb_NatureSupport_RS_SNB), OCNS_Pre_SNB);
}

} // namespace vsm
