// The ministry formations of each ministry division: one link per division
// and formation.

#include "model/tables/decl/StructuresMinistere.h"

namespace vsm {

TCardinalDynArray TXiRelationDivisionMEFGEP_Base::GetNumerosParDivision(uint32_t ANumeroDivision) {
    TypeRelationDivisionMEFGEP cle;
    cle.NumeroDivision = ANumeroDivision;
    return FIndexDivisionMEF->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationDivisionMEFGEP_Base::GetNumerosParMEF(uint32_t ANumeroMEF) {
    TypeRelationDivisionMEFGEP cle;
    cle.NumeroMEF = ANumeroMEF;
    return FIndexMEFDivision->ChercherNumeros(cle, 1);
}

} // namespace vsm
