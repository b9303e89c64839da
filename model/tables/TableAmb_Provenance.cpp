#include "model/tables/TableAmb_Provenance.h"

#include "model/tables/RechercheParLibelle.h"

namespace vsm {

uint32_t TXiProvenance::GetNumeroParLibelleLong(const QString& ALibelle) {
    return NumeroParTexte(IndexLibelleLong(), &TypeProvenance::LibelleLong, ALibelle);
}

uint32_t TXiProvenance::GetNumeroParLibelleLongApproche(const QString& ALibelle, bool ASansCasseNiAccents) {
    return NumeroParTexte(*this, IndexLibelleLong(), &TypeProvenance::LibelleLong, ALibelle, ASansCasseNiAccents);
}

} // namespace vsm
