#include "model/stored/NetTableAmb_RegimeSortie.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_RegimeSortie.h"

namespace vsm {

void TGestionnaireArticlesInitiauxRegimeSortie::Initialiser(bool ASansCreation) {
    auto* regimes = static_cast<TXiRegimeSortie*>(TableNetDansBase<TXiRegimeSortie>(BaseXiAmb()));
    if (!regimes)
        return;
    uint32_t numero = regimes->GetNumeroParCode(QString());
    if (numero == 0 && !ASansCreation) {
        try {
            TypeRegimeSortie r;
            regimes->InitialiserArticle(r);
            r.Code.clear();
            r.Description.clear();
            numero = regimes->Creer(r);
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Régime de sortie par défaut non créé : %1").arg(e.Message()));
            numero = 0;
        }
    }
    regimes->SetNumeroRegimeSortieParDefaut(numero);
}

} // namespace vsm
