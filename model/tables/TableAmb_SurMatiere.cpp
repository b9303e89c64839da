#include "model/tables/TableAmb_SurMatiere.h"

namespace vsm {

void TXiSurMatiere::GetLibelle(uint32_t ANumero, QString& ALibelle) const {
    const TypeSurMatiere* a = Contenu(ANumero);
    ALibelle = a ? a->Libelle : QString();
}

} // namespace vsm
