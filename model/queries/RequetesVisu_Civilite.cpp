#include "model/queries/RequetesVisu_Civilite.h"

#include "model/tables/TableAmb_Civilite.h"
#include "platform/rtl/Chaines.h"

namespace vsm {

TRequetesVisuCivilite::TRequetesVisuCivilite(TBaseXi* ABase, TXiCivilite* AXiCivilite)
    : TRequetesVisu(ABase), FXiCivilite(AXiCivilite) {}

void TRequetesVisuCivilite::Nom(uint32_t ANumeroCivilite, QString& ATexte) const {
    ATexte.clear();
    TypeCivilite c;
    if (FXiCivilite->LireArticleSiExiste(ANumeroCivilite, c))
        ATexte = Trim(c.Nom);
}

} // namespace vsm
