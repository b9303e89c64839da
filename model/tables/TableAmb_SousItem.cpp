#include "model/tables/TableAmb_SousItem.h"

#include <span>
#include <vector>

namespace vsm {

uint32_t TXiSousItem::ChercherParCode(const QString& ACode) {
    if (ACode.isEmpty())
        return 0;
    TypeSousItem cle;
    cle.Code = ACode;
    return IndexCode()->ChercherPremier(cle);
}

uint32_t TXiSousItem::ChercherParCompetenceEtOrdre(uint32_t ACompetence, int32_t AOrdre) {
    TypeSousItem cle;
    cle.NumeroCompetence = ACompetence;
    cle.Ordre = AOrdre;
    return IndexNumeroCompetenceOrdre()->ChercherPremier(cle);
}

uint32_t TXiSousItem::ChercherParIdSousItem(const QString& AIdSousItem) {
    TypeSousItem cle;
    cle.IdSousItem = AIdSousItem;
    return IndexIdSousItem()->ChercherPremier(cle);
}

void TXiSousItem::ListerParCompetence(uint32_t ACompetence, TCardinalDynArray& ANumeros) {
    TypeSousItem cle;
    cle.NumeroCompetence = ACompetence;
    ANumeros = IndexNumeroCompetenceOrdre()->ChercherNumeros(cle, 1);
}

void TXiSousItem::ListerParPilierEtPalier(uint32_t APilier, uint32_t APalier, TCardinalDynArray& ANumeros) {
    TCardinalDynArray competences;
    XiCompetence()->ListerParPilierEtPalier(APilier, APalier, competences);
    std::vector<uint32_t> numeros;
    for (uint32_t c : competences) {
        TCardinalDynArray sousItems;
        ListerParCompetence(c, sousItems);
        numeros.insert(numeros.end(), sousItems.begin(), sousItems.end());
    }
    ANumeros = TCardinalDynArray(std::span<const uint32_t>(numeros));
}

int32_t TXiSousItem::DernierOrdre(uint32_t ACompetence) {
    TCardinalDynArray numeros;
    ListerParCompetence(ACompetence, numeros);
    return numeros.empty() ? 0 : Contenu(numeros[numeros.Length() - 1])->Ordre;
}

uint32_t TXiSousItem::NumeroElementPilier(uint32_t ASousItem) const {
    const TypeSousItem* s = Contenu(ASousItem);
    const TypeCompetence* c = s ? XiCompetence()->Contenu(s->NumeroCompetence) : nullptr;
    return c ? c->NumeroElementPilierDeCompetence : 0;
}

uint32_t TXiSousItem::NumeroPilier(uint32_t ASousItem) const {
    const TypeSousItem* s = Contenu(ASousItem);
    return s ? XiCompetence()->NumeroPilier(s->NumeroCompetence) : 0;
}

TypeModeIndexation TXiSousItem::DeclIndexCode(const TypeSousItem& AArticle) {
    return AArticle.Code.isEmpty() ? modeNonIndexe : modeUnique;
}

} // namespace vsm
