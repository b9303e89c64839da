#include "model/tables/TableAmb_RelationViolationCours.h"

namespace vsm {

void TXiRelationViolationCours::GetNumerosDeLaViolation(uint32_t ANumeroViolation, TCardinalDynArray& ANumeros) {
    TypeRelationViolationCours cle;
    cle.FNumeroViolation = ANumeroViolation;
    ANumeros = FIndexViolationCoursComplice->ChercherNumeros(cle, 1);
}

void TXiRelationViolationCours::GetNumerosDuCours(uint32_t ANumeroCours, TCardinalDynArray& ANumeros) {
    TypeRelationViolationCours cle;
    cle.FNumeroCours = ANumeroCours;
    ANumeros = FIndexCoursViolation->ChercherNumeros(cle, 1);
}

void TXiRelationViolationCours::GetNumerosParComplice(uint32_t ANumeroCours, TCardinalDynArray& ANumeros) {
    TypeRelationViolationCours cle;
    cle.FContribution.FNumeroCompliceEsclave = ANumeroCours;
    ANumeros = FIndexCompliceViolation->ChercherNumeros(cle, 1);
}

} // namespace vsm
