#include "model/queries/RequetesVisu_Pays.h"

#include "model/tables/TableAmb_Pays.h"

namespace vsm {

TRequetesVisuPays::TRequetesVisuPays(TBaseXi* ABase, TXiPays* AXiPays) : TRequetesVisu(ABase), FXiPays(AXiPays) {}

void TRequetesVisuPays::Nom(uint32_t ANumeroPays, QString& ATexte) const {
    ATexte.clear();
    TypePays p;
    if (FXiPays->LireArticleSiExiste(ANumeroPays, p))
        ATexte = p.Nom;
}

} // namespace vsm
