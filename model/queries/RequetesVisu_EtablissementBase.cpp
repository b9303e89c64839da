#include "model/queries/RequetesVisu_EtablissementBase.h"

#include "model/queries/Requetes_EtablissementBase.h"

namespace vsm {

TRequetesVisuEtablissementBase::TRequetesVisuEtablissementBase(
    TBaseXi* ABase, TXiEtablissementBase* AXiEtablissementBase, TXiEtablissement* AXiEtablissement,
    TRequetesEtablissement* ARequetesEtablissement, TRequetesEtablissementBase* ARequetesEtablissementBase,
    TRequetesVisuEtablissement* ARequetesVisuEtablissement)
    : TRequetesVisu(ABase), FXiEtablissementBase(AXiEtablissementBase), FXiEtablissement(AXiEtablissement),
      FRequetesEtablissement(ARequetesEtablissement), FRequetesEtablissementBase(ARequetesEtablissementBase),
      FRequetesVisuEtablissement(ARequetesVisuEtablissement) {}

void TRequetesVisuEtablissementBase::Nom(uint32_t AEtablissementBase, QString& ATexte) const {
    ATexte.clear();
    TypeEtablissement e;
    if (FRequetesEtablissementBase->LireEtablissement(AEtablissementBase, e))
        ATexte = e.Nom;
}

} // namespace vsm
