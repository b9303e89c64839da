#include "model/stored/NetTableAmb_Statut.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Statut.h"

namespace vsm {

uint32_t TGestionnaireArticlesInitiauxStatut::CreerStatutInitial(bool ASansCreation, const QString& ALibelle,
                                                                 TypeOrigineCreationStatutProfesseur AOrigine,
                                                                 TypeStatutProfesseur AStatut) {
    auto* statuts = BaseXiAmb() ? static_cast<TXiStatut*>(TableNetDansBase<TXiStatut>(BaseXiAmb())) : nullptr;
    if (!statuts)
        return 0;
    try {
        if (const uint32_t trouve = statuts->GetNumeroParOrigine(AOrigine))
            return trouve;
        TypeStatut cle;
        cle.Libelle = ALibelle;
        if (const uint32_t numero = statuts->IndexLibelle()->ChercherPremier(cle)) {
            TypeStatut s;
            statuts->LireArticle(numero, s);
            s.OrigineCreation = AOrigine;
            statuts->Modifier(numero, s);
            return numero;
        }
        if (ASansCreation)
            return 0;
        TypeStatut s;
        statuts->InitialiserArticle(s);
        s.Libelle = ALibelle;
        s.Statut = AStatut;
        s.OrigineCreation = AOrigine;
        return statuts->Creer(s);
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("Statut \"%1\" : %2").arg(ALibelle, e.Message()));
        return 0;
    }
}

void TGestionnaireArticlesInitiauxStatut::DeclarerArticlesParDefaut(bool ASansCreation) {
    CreerStatutInitial(ASansCreation, ChargerChaineRessource(NetTableAmb_Statut_RS_Definitif), OCST_Pre_Definitif,
                       STP_Definitif);
    CreerStatutInitial(ASansCreation, ChargerChaineRessource(NetTableAmb_Statut_RS_Provisoire), OCST_Pre_Provisoire,
                       STP_Provisoire);
}

} // namespace vsm
