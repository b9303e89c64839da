#include "model/stored/NetTableAmb_SecteurDActivite.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_SecteurDActivite.h"

namespace vsm {

void TGestionnaireArticlesInitiauxSecteurDActivite::CreerArticlesInitiaux(uint32_t ANombreArticles) {
    if (ANombreArticles != 0)
        return;
    auto* secteurs =
        BaseXiAmb() ? static_cast<TXiSecteurDActivite*>(TableNetDansBase<TXiSecteurDActivite>(BaseXiAmb())) : nullptr;
    if (!secteurs)
        return;
    for (const char16_t* texte : LibellesSecteursDActivitePredefinis) {
        const QString libelle = QString::fromUtf16(texte);
        TypeSecteurDActivite cle;
        cle.Libelle = libelle;
        if (secteurs->IndexLibelle()->ChercherPremier(cle) != 0)
            continue;
        try {
            TypeSecteurDActivite s;
            secteurs->InitialiserArticle(s);
            s.Libelle = libelle;
            secteurs->Creer(s);
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Secteur d'activité « %1 » non créé : %2").arg(libelle, e.Message()));
        }
    }
}

} // namespace vsm
