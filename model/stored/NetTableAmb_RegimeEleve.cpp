#include "model/stored/NetTableAmb_RegimeEleve.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_RegimeEleve.h"

namespace vsm {

void TGestionnaireArticlesInitiauxRegimeEleve::CreerArticlesInitiaux(uint32_t ANombreArticles) {
    auto* regimes = static_cast<TXiRegimeEleve*>(TableNetDansBase<TXiRegimeEleve>(BaseXiAmb()));
    if (!regimes || ANombreArticles != 0)
        return;
    struct TLigne {
        const TChaineRessource& Libelle;
        bool Midi, Soir, Internat;
    };
    const TLigne lignes[] = {{NetTableAmb_RegimeEleve_RS_DemiPensionnaire, true, false, false},
                             {NetTableAmb_RegimeEleve_RS_Externe, false, false, false},
                             {NetTableAmb_RegimeEleve_RS_Interne, true, true, true}};
    for (const TLigne& l : lignes) {
        const QString libelle = ChargerChaineRessource(l.Libelle);
        if (regimes->GetNumeroParLibelleLong(libelle) != 0)
            continue;
        try {
            TypeRegimeEleve r;
            regimes->InitialiserArticle(r);
            r.LibelleLong = libelle;
            r.GenreRegime = {};
            if (l.Midi)
                r.GenreRegime |= 1u << RepasMidi;
            if (l.Soir)
                r.GenreRegime |= 1u << RepasSoir;
            r.Internat = l.Internat;
            regimes->Creer(r);
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Régime %1 non créé : %2").arg(libelle, e.Message()));
        }
    }
}

} // namespace vsm
