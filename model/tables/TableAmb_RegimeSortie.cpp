#include "model/tables/TableAmb_RegimeSortie.h"

#include "model/tables/RechercheParLibelle.h"

namespace vsm {

uint32_t TXiRegimeSortie::GetNumeroParCode(const QString& ACode) {
    return NumeroParTexte(IndexCode(), &TypeRegimeSortie::Code, ACode);
}

void TXiRegimeSortie::SetNumeroRegimeSortieParDefaut(uint32_t ANumero) {
    PreparerChangementEtat();
    FNumeroRegimeSortieParDefaut = ANumero;
}

void TXiRegimeSortie::SauverEtat(TEtatXi& AEtat) const {
    TXiRegimeSortie_Base::SauverEtat(AEtat);
    AEtat.FNumerosConserves = {FNumeroRegimeSortieParDefaut};
}

void TXiRegimeSortie::RestaurerEtat(const TEtatXi& AEtat) {
    TXiRegimeSortie_Base::RestaurerEtat(AEtat);
    FNumeroRegimeSortieParDefaut = AEtat.FNumerosConserves.empty() ? 0 : AEtat.FNumerosConserves.front();
}

bool TXiRegimeSortie::EstModifiable(uint32_t ANumero) {
    return !EstParDefaut(ANumero) && TXiRegimeSortie_Base::EstModifiable(ANumero);
}

bool TXiRegimeSortie::EstSupprimable(uint32_t ANumero) {
    return !EstParDefaut(ANumero) && TXiRegimeSortie_Base::EstSupprimable(ANumero);
}

void TXiRegimeSortie::Vider() {
    TXiRegimeSortie_Base::Vider();
    FNumeroRegimeSortieParDefaut = 0;
}

} // namespace vsm
