// The ministry groups of each ministry student: one link per student and group.

#include "model/tables/decl/ElevesMinistere.h"

namespace vsm {

TCardinalDynArray TXiRelationGroupeEleveGEP_Base::GetNumerosParEleveGEP(uint32_t ANumeroEleveGEP) {
    TypeRelationGroupeEleveGEP cle;
    cle.NumeroEleveGEP = ANumeroEleveGEP;
    return FIndexEleveGroupe->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationGroupeEleveGEP_Base::GetNumerosParGroupeGEP(uint32_t ANumeroGroupeGEP) {
    TypeRelationGroupeEleveGEP cle;
    cle.NumeroGroupeGEP = ANumeroGroupeGEP;
    return FIndexGroupeEleve->ChercherNumeros(cle, 1);
}

} // namespace vsm
