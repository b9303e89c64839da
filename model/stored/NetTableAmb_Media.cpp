#include "model/stored/NetTableAmb_Media.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Media.h"

namespace vsm {

void TNetMediaKORAvantAmberon::CompleterLecture(const TypeNetMediaKORAvantAmberon&, TypeMedia& ADestination,
                                                IPtr<IErreur>&, uint8_t) {
    ADestination.OrigineCreation = TXiMedia::OrigineDeLibelle(ADestination.Libelle);
}

void TGestionnaireArticlesInitiauxMedia::DeclarerArticlesParDefaut(bool ASansCreation) {
    auto* medias = BaseXiAmb() ? static_cast<TXiMedia*>(TableNetDansBase<TXiMedia>(BaseXiAmb())) : nullptr;
    if (!medias || ASansCreation)
        return;
    struct TLigne {
        TypeOrigineCreationMedia Origine;
        const TChaineRessource& Libelle;
        const TChaineRessource& Code;
    };
    const TLigne lignes[] = {
        {OCM_Pre_Telephone, Chaines_ClientsServeurs_RS_KorActionDeSuiviTelephone,
         NetTableAmb_Media_RS_KorActionDeSuiviCodeTelephone},
        {OCM_Pre_Lettre, Chaines_ClientsServeurs_RS_KorActionDeSuiviCourrier,
         NetTableAmb_Media_RS_KorActionDeSuiviCodeCourrier},
        {OCM_Pre_Fax, Chaines_ClientsServeurs_RS_KorActionDeSuiviFax, NetTableAmb_Media_RS_KorActionDeSuiviCodeFax},
        {OCM_Pre_Mail, Chaines_ClientsServeurs_RS_KorActionDeSuiviMail, NetTableAmb_Media_RS_KorActionDeSuiviCodeMail},
        {OCM_Pre_Entretien, Chaines_ClientsServeurs_RS_KorActionDeSuiviEntretien,
         NetTableAmb_Media_RS_KorActionDeSuiviCodeEntretien},
        {OCM_Pre_SMS, Chaines_ClientsServeurs_RS_KorActionDeSuiviSMS, NetTableAmb_Media_RS_KorActionDeSuiviCodeSMS}};
    for (const TLigne& l : lignes) {
        for (const bool envoi : {true, false}) {
            TypeMedia media;
            medias->InitialiserArticle(media);
            media.OrigineCreation = l.Origine;
            media.Libelle = ChargerChaineRessource(l.Libelle);
            media.Envoi = envoi;
            media.Code = ChargerChaineRessource(l.Code);
            try {
                if (medias->GetNumeroParLibelle(media.Libelle, envoi) == 0)
                    medias->Creer(media);
            } catch (const Exception& e) {
                DebugLogger().logln(QStringLiteral("Média %1 : %2").arg(media.Libelle, e.Message()));
            }
        }
    }
}

} // namespace vsm
