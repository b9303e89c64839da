#include "model/tables/TableAmb_RelationEleveElementPilier.h"

namespace vsm {

uint32_t TXiRelationEleveElementPilier::ChercherParEleveElementRelationPilier(uint32_t AEleve, uint32_t AElement,
                                                                              uint32_t ARelationElevePilier) const {
    TypeRelationEleveElementPilier cle;
    cle.NumeroEleve = AEleve;
    cle.NumeroElementPilier = AElement;
    cle.NumeroRelationElevePilier = ARelationElevePilier;
    return FIndexCle->ChercherPremier(cle, 3);
}

TCardinalDynArray TXiRelationEleveElementPilier::ListerParRelationElevePilier(uint32_t ARelation) const {
    TypeRelationEleveElementPilier cle;
    cle.NumeroRelationElevePilier = ARelation;
    return FIndexRelationElementEleve->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationEleveElementPilier::ListerParElement(uint32_t AElement) const {
    TypeRelationEleveElementPilier cle;
    cle.NumeroElementPilier = AElement;
    return FIndexElement->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationEleveElementPilier::ListerParNiveauDAcquisition(uint32_t ANiveau) const {
    TypeRelationEleveElementPilier cle;
    cle.NumeroNiveauDAcquisition = ANiveau;
    return FIndexNiveau->ChercherNumeros(cle, 1);
}

} // namespace vsm
