#include "model/queries/RequetesVisu_DomaineProfessionnel.h"

#include "model/tables/decl/PreparationStages.h"

namespace vsm {

TRequetesVisuDomaineProfessionnel::TRequetesVisuDomaineProfessionnel(TBaseXi* ABase,
                                                                     TXiDomaineProfessionnel* AXiDomaineProfessionnel)
    : TRequetesVisu(ABase), FXiDomaineProfessionnel(AXiDomaineProfessionnel) {}

void TRequetesVisuDomaineProfessionnel::Libelle(uint32_t ADomaine, QString& ATexte) const {
    TypeDomaineProfessionnel d;
    FXiDomaineProfessionnel->LireArticleSiExiste(ADomaine, d);
    ATexte = d.Libelle;
}

} // namespace vsm
