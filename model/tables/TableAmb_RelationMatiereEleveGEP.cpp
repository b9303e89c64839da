// The ministry subjects of each ministry student, ranked, with the election
// mode.

#include "model/tables/decl/ElevesMinistere.h"

namespace vsm {

TCardinalDynArray TXiRelationMatiereEleveGEP_Base::GetNumerosParEleveGEP(uint32_t ANumeroEleveGEP) {
    TypeRelationMatiereEleveGEP cle;
    cle.NumeroEleveGEP = ANumeroEleveGEP;
    return FIndexEleveRangMatiere->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationMatiereEleveGEP_Base::GetNumerosParMatiereGEP(uint32_t ANumeroMatiereGEP) {
    TypeRelationMatiereEleveGEP cle;
    cle.NumeroMatiereGEP = ANumeroMatiereGEP;
    return FIndexMatiere->ChercherNumeros(cle);
}

} // namespace vsm
