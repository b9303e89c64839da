#include "model/stored/NetTableAmb_PeriodeCalendrier.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_PeriodeCalendrier.h"

namespace vsm {

uint32_t TGestionnaireArticlesInitiauxPeriodeCalendrier::CreerPeriodeAnneeComplete(bool ASansCreation) {
    auto* periodes = static_cast<TXiPeriodeCalendrier*>(TableNetDansBase<TXiPeriodeCalendrier>(BaseXiAmb()));
    if (!periodes)
        return 0;
    TypePeriodeCalendrier p;
    periodes->InitialiserArticle(p);
    p.OrigineCreation = OCPC_Pre_AnneeComplete;
    p.Libelle = ChargerChaineRessource(NetTableAmb_PeriodeCalendrier_RS_AnneeComplete);
    p.Abreviation = QStringLiteral("AC");
    p.LibelleRacine = QStringLiteral("AC");
    p.DomainePeriode = DomaineIntervalle(1, 52);
    uint32_t numero = periodes->IndexOrigineCreation()->ChercherPremier(p);
    if (numero == 0 && !ASansCreation) {
        try {
            numero = periodes->Creer(p);
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Période année complète non créée : %1").arg(e.Message()));
            numero = 0;
        }
    }
    return numero;
}

void TGestionnaireArticlesInitiauxPeriodeCalendrier::DeclarerArticlesParDefaut(bool ASansCreation) {
    const uint32_t numero = CreerPeriodeAnneeComplete(ASansCreation);
    if (auto* periodes = static_cast<TXiPeriodeCalendrier*>(TableNetDansBase<TXiPeriodeCalendrier>(BaseXiAmb())))
        periodes->SetNumeroAnneeComplete(numero);
}

} // namespace vsm
