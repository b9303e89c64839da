#include "model/tables/TableAmb_Contrat.h"

#include "model/tables/RechercheParLibelle.h"

namespace vsm {

uint32_t TXiContrat::GetNumeroParCode(const QString& ACode) {
    return NumeroParTexte(IndexCode(), &TypeContrat::Code, ACode);
}

void TXiContrat::SetNumeroContratParDefaut(uint32_t ANumero) {
    PreparerChangementEtat();
    FNumeroContratParDefaut = ANumero;
}

bool TXiContrat::EstSupprimable(uint32_t ANumero) {
    return !(ANumero != 0 && ANumero == FNumeroContratParDefaut) && TXiContrat_Base::EstSupprimable(ANumero);
}

void TXiContrat::Vider() {
    TXiContrat_Base::Vider();
    FNumeroContratParDefaut = 0;
}

void TXiContrat::SauverEtat(TEtatXi& AEtat) const {
    TXiContrat_Base::SauverEtat(AEtat);
    AEtat.FNumerosConserves = {FNumeroContratParDefaut};
}

void TXiContrat::RestaurerEtat(const TEtatXi& AEtat) {
    TXiContrat_Base::RestaurerEtat(AEtat);
    FNumeroContratParDefaut = AEtat.FNumerosConserves.empty() ? 0 : AEtat.FNumerosConserves.front();
}

} // namespace vsm
