#include "model/tables/CellulesCompactees.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace vsm {

void ComposerCellule(uint32_t AValeur, uint32_t AIndicateurs, uint32_t& ACellule) {
    ACellule = (AValeur & MasqueValeurCellule) | (AIndicateurs & MasqueIndicateursCellule);
}

void ComposerCelluleMarquee(uint32_t AValeur, bool AMarque, uint32_t AIndicateurs, uint32_t& ACellule) {
    ComposerCellule(AValeur, AIndicateurs, ACellule);
    if (AMarque)
        ACellule |= MarqueCellule;
}

void DecomposerCellule(uint32_t ACellule, uint32_t& AValeur, uint32_t& AIndicateurs) {
    AValeur = ACellule & MasqueValeurCellule;
    AIndicateurs = ACellule & MasqueIndicateursCellule;
}

bool DecomposerCelluleMarquee(uint32_t ACellule, uint32_t& AIndicateurs, bool& AMarque, uint32_t& AValeur) {
    DecomposerCellule(ACellule, AValeur, AIndicateurs);
    AMarque = (ACellule & MarqueCellule) != 0;
    return AMarque;
}

void AffecterValeurCellule(uint32_t& ACellule, uint32_t AValeur) {
    ACellule = (AValeur & MasqueValeurCellule) | (ACellule & MasqueIndicateursCellule);
}

void IncrementerCompteur(int32_t& ACompteur) { ACompteur = int32_t(uint32_t(ACompteur) + 1u); }

void* AllouerZone(std::size_t ATaille) {
    if (ATaille == 0)
        return nullptr;
    void* zone = std::calloc(ATaille, 1);
    if (!zone)
        throw std::bad_alloc();
    return zone;
}

int32_t LibererZone(void*& AZone) {
    std::free(AZone);
    AZone = nullptr;
    return 0;
}

void EffacerZone(std::size_t ADecalage, std::size_t ATaille, void* AZone) {
    if (AZone && ATaille > 0)
        std::memset(static_cast<unsigned char*>(AZone) + ADecalage, 0, ATaille);
}

} // namespace vsm
