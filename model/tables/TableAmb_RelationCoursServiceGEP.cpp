// The school's timetable courses behind each ministry service: one link per
// course and service.

#include "model/tables/decl/StructuresMinistere.h"

namespace vsm {

TCardinalDynArray TXiRelationCoursServiceGEP_Base::GetNumerosParCoursTev(uint32_t ANumeroCoursTev) {
    TypeRelationCoursServiceGEP cle;
    cle.NumeroCoursTev = ANumeroCoursTev;
    return FIndexCoursService->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationCoursServiceGEP_Base::GetNumerosParServiceGEP(uint32_t ANumeroServiceGEP) {
    TypeRelationCoursServiceGEP cle;
    cle.NumeroServiceGEP = ANumeroServiceGEP;
    return FIndexServiceCours->ChercherNumeros(cle, 1);
}

} // namespace vsm
