#include "model/stored/NetTableAmb_RelationAlternancePeriodeCalendrierCalendrier.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Alternance.h"
#include "model/tables/TableAmb_PeriodeCalendrier.h"
#include "model/tables/TableAmb_RelationAlternancePeriodeCalendrierCalendrier.h"

namespace vsm {

void TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier::Initialiser(bool ASansCreation) {
    TBaseXiAmb* base = BaseXiAmb();
    auto* relations = base ? static_cast<TXiRelationAlternancePeriodeCalendrierCalendrier*>(
                                 TableNetDansBase<TXiRelationAlternancePeriodeCalendrierCalendrier>(base))
                           : nullptr;
    if (!relations)
        return;
    auto* alternances = static_cast<TXiAlternance*>(TableNetDansBase<TXiAlternance>(base));
    auto* periodes = static_cast<TXiPeriodeCalendrier*>(TableNetDansBase<TXiPeriodeCalendrier>(base));
    uint32_t numero = relations->GetNumeroRelationParOrigine(OCRAPCC_Vide);
    if (numero == 0 && !ASansCreation) {
        try {
            TypeRelationAlternancePeriodeCalendrierCalendrier r;
            relations->InitialiserArticle(r);
            r.OrigineCreation = OCRAPCC_Vide;
            r.NumeroAlternance = alternances ? alternances->GetNumeroParOrigine(OCA_Vide) : 0;
            r.NumeroPeriodeCalendrier = periodes ? periodes->NumeroAnneeComplete() : 0;
            r.NumeroCalendrier = 0;
            numero = relations->Creer(r);
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Relation alternance vide non créée : %1").arg(e.Message()));
            numero = 0;
        }
    }
    relations->SetNumeroRelationVide(numero);
}

} // namespace vsm
