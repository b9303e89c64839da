#include "model/stored/NetTableAmb_Contrat.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Contrat.h"

namespace vsm {

void TGestionnaireArticlesInitiauxContrat::Initialiser(bool ASansCreation) {
    TGestionnaireArticlesInitiauxAmberon::Initialiser(ASansCreation);
    auto* contrats = BaseXiAmb() ? static_cast<TXiContrat*>(TableNetDansBase<TXiContrat>(BaseXiAmb())) : nullptr;
    if (!contrats)
        return;
    uint32_t numero = contrats->GetNumeroParCode(QString());
    if (numero == 0 && !ASansCreation) {
        try {
            TypeContrat c;
            contrats->InitialiserArticle(c);
            c.Code = QString();
            numero = contrats->Creer(c);
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Contrat par défaut : %1").arg(e.Message()));
        }
    }
    if (numero != 0)
        contrats->SetNumeroContratParDefaut(numero);
}

} // namespace vsm
