#include "model/tables/TableAmb_ModaliteService.h"

#include "model/tables/RechercheParLibelle.h"

namespace vsm {

uint32_t TXiModaliteService_Base::GetNumeroParLibelle(const QString& ALibelle) {
    return NumeroParTexte(IndexLibelle(), &TypeModaliteService::Libelle, ALibelle);
}

} // namespace vsm
