#include "model/queries/RequetesVisu_RelationEleveResponsable.h"

#include "model/tables/TableAmb_RelationEleveResponsable.h"

namespace vsm {

TRequetesVisuRelationEleveResponsable::TRequetesVisuRelationEleveResponsable(
    TBaseXi* ABase, TXiRelationEleveResponsable* AXiRelationEleveResponsable,
    TRequetesVisuResponsable* ARequetesVisuResponsable)
    : TRequetesVisu(ABase), FXiRelationEleveResponsable(AXiRelationEleveResponsable),
      FRequetesVisuResponsable(ARequetesVisuResponsable) {}

void TRequetesVisuRelationEleveResponsable::LibelleResponsableLegal(const TypeRelationEleveResponsable& ARelation,
                                                                    QString& ATexte) const {
    switch (ARelation.ResponsableLegal) {
    case 1:
        ATexte = ChargerChaineRessource(RS_RequetesVisuRelationEleveResponsable_Premier);
        break;
    case 2:
        ATexte = ChargerChaineRessource(RS_RequetesVisuRelationEleveResponsable_Second);
        break;
    default:
        ATexte = ChargerChaineRessource(RS_RequetesVisuRelationEleveResponsable_Autre);
        break;
    }
}

} // namespace vsm
