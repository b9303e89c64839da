#include "model/tables/TableAmb_RegimeSortie.h"

#include "model/tables/RechercheParLibelle.h"

namespace vsm {

uint32_t TXiRegimeSortie::GetNumeroParCode(const QString& ACode) {
    return NumeroParTexte(IndexCode(), &TypeRegimeSortie::Code, ACode);
}

bool TXiRegimeSortie::EstModifiable(uint32_t ANumero) {
    return !EstNumeroConserve(ANumero) && TXiAvecNumerosConserves::EstModifiable(ANumero);
}

bool TXiRegimeSortie::EstSupprimable(uint32_t ANumero) {
    return !EstNumeroConserve(ANumero) && TXiAvecNumerosConserves::EstSupprimable(ANumero);
}

} // namespace vsm
