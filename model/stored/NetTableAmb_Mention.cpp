#include "model/stored/NetTableAmb_Mention.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Mention.h"

namespace vsm {

void TNetMentionKORAvantAmberon::CompleterLecture(const TypeNetMentionKORAvantAmberon&, TypeMention& ADestination,
                                                  IPtr<IErreur>&, uint8_t) {
    ADestination.OrigineCreation = TXiMention::OrigineParLibelle(ADestination.Libelle);
}

void TGestionnaireArticlesInitiauxMention::CreerArticlesInitiaux(uint32_t ANombreArticles) {
    auto* mentions = BaseXiAmb() ? static_cast<TXiMention*>(TableNetDansBase<TXiMention>(BaseXiAmb())) : nullptr;
    if (!mentions || ANombreArticles != 0)
        return;
    struct TLigne {
        TypeOrigineCreationMention Origine;
        const TChaineRessource& Libelle;
    };
    const TLigne lignes[] = {{OCMent_Expl_Felicitations, NetTableAmb_Mention_RS_Felicitations},
                             {OCMent_Expl_Encouragements, NetTableAmb_Mention_RS_Encouragements},
                             {OCMent_Expl_AvertissementDeTravail, NetTableAmb_Mention_RS_KorAvertissementDeTravail},
                             {OCMent_Expl_AvertissementDeConduite, NetTableAmb_Mention_RS_KorAvertissementDeConduite}};
    for (const TLigne& l : lignes) {
        const QString libelle = ChargerChaineRessource(l.Libelle);
        try {
            if (mentions->GetNumeroParOrigine(l.Origine) != 0)
                continue;
            TypeMention m;
            m.Libelle = libelle;
            const uint32_t numero = mentions->IndexLibelle()->ChercherPremier(m);
            if (numero != 0) {
                mentions->LireArticle(numero, m);
                m.OrigineCreation = l.Origine;
                mentions->Modifier(numero, m);
            } else {
                mentions->InitialiserArticle(m);
                m.Libelle = libelle;
                m.OrigineCreation = l.Origine;
                mentions->Creer(m);
            }
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Mention %1 : %2").arg(libelle, e.Message()));
        }
    }
}

} // namespace vsm
