#include "model/queries/RequetesVisu_Rencontre.h"

#include "model/tables/TableAmb_Rencontre.h"
#include "model/tables/TableAmb_SessionRencontre.h"
#include "platform/rtl/Chaines.h"
#include "platform/rtl/DateTime.h"

namespace vsm {

TRequetesVisuRencontre::TRequetesVisuRencontre(TBaseXi* ABase, TXiRencontre* AXiRencontre,
                                               TXiSessionRencontre* AXiSessionRencontre)
    : TRequetesVisu(ABase), FXiRencontre(AXiRencontre), FXiSessionRencontre(AXiSessionRencontre) {}

void TRequetesVisuRencontre::DateSessionRencontre(uint32_t ASession, const QString& AFormat, QString& ATexte) const {
    ATexte.clear();
    TypeSessionRencontre session;
    FXiSessionRencontre->LireArticle(ASession, session);
    ATexte = AFormat.isEmpty() ? DateToStr(session.Jour) : FormatDateTime(AFormat, session.Jour);
}

void TRequetesVisuRencontre::LibelleSessionRencontre(uint32_t ASession, QString& ATexte) const {
    ATexte.clear();
    if (const TypeSessionRencontre* session = FXiSessionRencontre->Contenu(ASession))
        ATexte = Trim(session->Libelle);
}

} // namespace vsm
