#include "core/containers/Stockage.h"

#include <algorithm>

namespace vsm {

TStockage::~TStockage() = default;

void TStockage::Redimensionner(uint32_t ANbPages) {
    FNbPages = ANbPages;
    FTableStockage.resize(std::size_t(ANbPages) * kValeursParPage);
    FTableStockage.shrink_to_fit();
}

void TStockage::Add(uint32_t AValeur) {
    ++FNombre;
    if (FNbPages * kValeursParPage < FNombre)
        Redimensionner(FNbPages + 1);
    FTableStockage[FNombre - 1] = AValeur;
}

void TStockage::Add(const TStockage* AAutre) {
    if (!AAutre)
        return;
    const std::vector<uint32_t> valeurs(AAutre->FTableStockage.begin(),
                                        AAutre->FTableStockage.begin() + AAutre->FNombre);
    for (uint32_t v : valeurs)
        Add(v);
}

uint32_t TStockage::Extraire() {
    if (FNombre == 0)
        return 0;
    uint32_t valeur;
    if (FStockageFILO) {
        valeur = FTableStockage[FNombre - 1];
    } else {
        valeur = FTableStockage[0];
        std::copy(FTableStockage.begin() + 1, FTableStockage.begin() + FNombre, FTableStockage.begin());
    }
    --FNombre;
    if (FNbPages * kValeursParPage - kValeursParPage >= FNombre)
        Redimensionner(FNbPages - 1);
    return valeur;
}

void TStockage::Vider() {
    FNombre = 0;
    Redimensionner(0);
}

namespace {
struct TBaseCourante {
    uint32_t FNumero = 0;
    TPile FSauvegardes;
};
TBaseCourante& EtatBaseCourante() {
    static TBaseCourante etat;
    return etat;
}
} // namespace

uint32_t BaseCourante() { return EtatBaseCourante().FNumero; }

uint32_t DefinirBaseCourante(uint32_t ANumero) {
    EtatBaseCourante().FNumero = ANumero;
    return ANumero;
}

void SauverBaseCourante() {
    auto& etat = EtatBaseCourante();
    etat.FSauvegardes.Add(etat.FNumero);
}

uint32_t RestaurerBaseCourante() {
    auto& etat = EtatBaseCourante();
    if (!etat.FSauvegardes.Encore())
        return 0;
    etat.FNumero = etat.FSauvegardes.Extraire();
    return etat.FNumero;
}

} // namespace vsm
