#include "model/tables/TableAmb_ModaliteGEP.h"

#include "model/tables/RechercheParLibelle.h"

namespace vsm {

uint32_t TXiModaliteGEP::GetNumeroParCode(const QString& ACode) {
    return NumeroParTexte(IndexCode(), &TypeModaliteGEP::Code, ACode);
}

} // namespace vsm
