#include "model/tables/TableAmb_Contrat.h"

#include "model/tables/RechercheParLibelle.h"

namespace vsm {

uint32_t TXiContrat::GetNumeroParCode(const QString& ACode) {
    return NumeroParTexte(IndexCode(), &TypeContrat::Code, ACode);
}

bool TXiContrat::EstSupprimable(uint32_t ANumero) {
    return !EstNumeroConserve(ANumero) && TXiAvecNumerosConserves::EstSupprimable(ANumero);
}

} // namespace vsm
