#include "model/stored/NetTableAmb_Salle.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Salle.h"

namespace vsm {

void TGestionnaireArticlesInitiauxSalle::Initialiser(bool ASansCreation) {
    auto* salles = BaseXiAmb() ? static_cast<TXiSalle*>(TableNetDansBase<TXiSalle>(BaseXiAmb())) : nullptr;
    if (!salles)
        return;
    uint32_t numero = salles->GetNumeroParNom(QString());
    if (numero == 0 && !ASansCreation) {
        try {
            TypeSalle s;
            salles->InitialiserArticle(s);
            s.Nom.clear();
            numero = salles->Creer(s);
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Salle vide non créée : %1").arg(e.Message()));
            numero = 0;
        }
    }
    salles->SetNumeroSalleParDefaut(numero);
}

} // namespace vsm
