#include "model/tables/TableAmb_SujetDeStage.h"

#include "model/tables/RechercheParLibelle.h"

namespace vsm {

uint32_t TXiSujetDeStage::ChercherParLibelle(const QString& ALibelle, bool AApproche) {
    return NumeroParTexte(*this, FIndexLibelle, &TypeSujetDeStage::Libelle, ALibelle, AApproche);
}

} // namespace vsm
