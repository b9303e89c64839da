// The ministry's subject-formation rows with their hours: one row per ministry
// subject, formation and election mode.

#include "model/tables/decl/StructuresMinistere.h"

namespace vsm {

TCardinalDynArray TXiRelationMatiereMEFGEP_Base::GetNumerosParMatiereGEP(uint32_t ANumeroMatiereGEP) {
    TypeRelationMatiereMEFGEP cle;
    cle.NumeroMatiereGEP = ANumeroMatiereGEP;
    return FIndexMatiereMEFModalite->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationMatiereMEFGEP_Base::GetNumerosParMEFGEP(uint32_t ANumeroMEFGEP) {
    TypeRelationMatiereMEFGEP cle;
    cle.NumeroMEFGEP = ANumeroMEFGEP;
    return FIndexMEF->ChercherNumeros(cle);
}

} // namespace vsm
