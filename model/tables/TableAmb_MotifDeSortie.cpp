#include "model/tables/TableAmb_MotifDeSortie.h"

#include "model/tables/RechercheParLibelle.h"

namespace vsm {

uint32_t TXiMotifDeSortie::GetNumeroParLibelleLong(const QString& ALibelle) {
    return NumeroParTexte(IndexLibelleLong(), &TypeMotifDeSortie::LibelleLong, ALibelle);
}

uint32_t TXiMotifDeSortie::GetNumeroParLibelleLongApproche(const QString& ALibelle, bool ASansCasseNiAccents) {
    return NumeroParTexte(*this, IndexLibelleLong(), &TypeMotifDeSortie::LibelleLong, ALibelle, ASansCasseNiAccents);
}

} // namespace vsm
