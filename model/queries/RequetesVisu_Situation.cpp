#include "model/queries/RequetesVisu_Situation.h"

#include "model/tables/TableAmb_Situation.h"

namespace vsm {

TRequetesVisuSituation::TRequetesVisuSituation(TBaseXi* ABase, TXiSituation* AXiSituation)
    : TRequetesVisu(ABase), FXiSituation(AXiSituation) {}

void TRequetesVisuSituation::Libelle(uint32_t ASituation, QString& ATexte) const {
    ATexte.clear();
    TypeSituation s;
    if (FXiSituation->LireArticleSiExiste(ASituation, s))
        ATexte = s.LibelleLong;
}

} // namespace vsm
