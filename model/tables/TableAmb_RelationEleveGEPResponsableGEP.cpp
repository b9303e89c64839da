// The guardians of each ministry student, with kinship and legal-guardian
// rank: one link per student and guardian. Links have no identity.

#include "model/tables/decl/ElevesMinistere.h"

namespace vsm {

TCardinalDynArray TXiRelationEleveGEPResponsableGEP_Base::GetNumerosParEleveGEP(uint32_t ANumeroEleveGEP) {
    TypeRelationEleveGEPResponsableGEP cle;
    cle.NumeroEleveGEP = ANumeroEleveGEP;
    return FIndexEleveResponsable->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationEleveGEPResponsableGEP_Base::GetNumerosParResponsableGEP(uint32_t ANumeroResponsableGEP) {
    TypeRelationEleveGEPResponsableGEP cle;
    cle.NumeroResponsableGEP = ANumeroResponsableGEP;
    return FIndexResponsableEleve->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationEleveGEPResponsableGEP_Base::GetNumerosParLienParente(uint32_t ANumeroLienParente) {
    TypeRelationEleveGEPResponsableGEP cle;
    cle.NumeroLienParente = ANumeroLienParente;
    return FIndexLienParente->ChercherNumeros(cle);
}

} // namespace vsm
