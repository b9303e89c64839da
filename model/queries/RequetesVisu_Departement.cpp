#include "model/queries/RequetesVisu_Departement.h"

#include "model/tables/TableAmb_Departement.h"

namespace vsm {

TRequetesVisuDepartement::TRequetesVisuDepartement(TBaseXi* ABase, TXiDepartement* AXiDepartement)
    : TRequetesVisu(ABase), FXiDepartement(AXiDepartement) {}

void TRequetesVisuDepartement::Libelle(uint32_t ANumeroDepartement, QString& ATexte) const {
    ATexte.clear();
    TypeDepartement d;
    if (FXiDepartement->LireArticleSiExiste(ANumeroDepartement, d))
        ATexte = d.Libelle;
}

} // namespace vsm
