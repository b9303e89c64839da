// The school's teachers and their ministry teachers: one link per pair; a
// link may name no ministry teacher (0).

#include "model/tables/decl/StructuresMinistere.h"

namespace vsm {

TCardinalDynArray TXiRelationProfesseurProfesseurGEP_Base::GetNumerosParProfesseur(uint32_t ANumeroProfesseur) {
    TypeRelationProfesseurProfesseurGEP cle;
    cle.NumeroProfesseur = ANumeroProfesseur;
    return FIndexProfesseurProfesseurGEP->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationProfesseurProfesseurGEP_Base::GetNumerosParProfesseurGEP(uint32_t ANumeroProfesseurGEP) {
    TypeRelationProfesseurProfesseurGEP cle;
    cle.NumeroProfesseurGEP = ANumeroProfesseurGEP;
    return FIndexProfesseurGEP->ChercherNumeros(cle);
}

} // namespace vsm
