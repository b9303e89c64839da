// The mask word the grade services store beside a student's grade.

#include "model/tables/decl/MentionsEtExamens.h"

namespace vsm {

TCardinalDynArray TXiMasqueNote_Base::GetNumerosParNumeroNoteDEleve(uint32_t ANumeroNoteDEleve) {
    TypeMasqueNote cle;
    cle.NumeroNoteDEleve = ANumeroNoteDEleve;
    return FIndexNumeroNoteDEleve->ChercherNumeros(cle);
}

} // namespace vsm
