#include "model/queries/RequetesVisu_Devoir.h"

#include "model/tables/TableAmb_Devoir.h"
#include "platform/rtl/DateTime.h"

#include <cmath>

namespace vsm {

void TRequetesVisuDevoir::GetCommentaireDevoir(uint32_t ADevoir, QString& ATexte) const {
    ATexte.clear();
    if (const TypeDevoir* d = FXiDevoir->Contenu(ADevoir))
        ATexte = d->Commentaire;
}

void TRequetesVisuDevoir::GetDateDevoirEnChaine(uint32_t ADevoir, QString& ATexte) const {
    ATexte.clear();
    const TypeDevoir* d = FXiDevoir->Contenu(ADevoir);
    if (d && std::trunc(d->DateDevoir) > 0)
        ATexte = FormatDateTime(QStringLiteral(u"dd/mm/yy à hh:nn"), d->DateDevoir);
}

} // namespace vsm
