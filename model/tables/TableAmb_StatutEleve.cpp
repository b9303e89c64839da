#include "model/tables/TableAmb_StatutEleve.h"

#include "model/tables/RechercheParLibelle.h"

namespace vsm {

uint32_t TXiStatutEleve::GetNumeroParLibelleLong(const QString& ALibelle) {
    return NumeroParTexte(IndexLibelleLong(), &TypeStatutEleve::LibelleLong, ALibelle);
}

uint32_t TXiStatutEleve::GetNumeroParLibelleLongApproche(const QString& ALibelle, bool ASansCasseNiAccents) {
    return NumeroParTexte(*this, IndexLibelleLong(), &TypeStatutEleve::LibelleLong, ALibelle, ASansCasseNiAccents);
}

TCardinalDynArray TXiStatutEleve::GetNumerosParLibelle() { return IndexLibelleLong()->Numeros(); }

} // namespace vsm
