#include "model/tables/TableAmb_DatesStage.h"

namespace vsm {

TCardinalDynArray TXiDatesStage::GetNumerosDatesDuStage(uint32_t ANumeroStage) {
    TypeDatesStage cle;
    cle.NumeroStage = ANumeroStage;
    return FIndexNumeroStageDateFin->ChercherNumeros(cle, 1);
}

} // namespace vsm
