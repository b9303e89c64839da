#include "model/tables/TableAmb_ElementPilierDeCompetence.h"

#include <span>
#include <vector>

namespace vsm {

uint32_t TXiElementPilierDeCompetence::ChercherParPilierPalierOrdre(uint32_t APilier, uint32_t APalier,
                                                                    int32_t AOrdre) {
    TypeElementPilierDeCompetence cle;
    cle.NumeroPilierDeCompetence = APilier;
    cle.NumeroPalier = APalier;
    cle.Ordre = AOrdre;
    return IndexNumeroPilierDeCompetenceNumeroPalierOrdre()->ChercherPremier(cle);
}

void TXiElementPilierDeCompetence::ListerParPalier(uint32_t APalier, TCardinalDynArray& ANumeros) {
    TypeElementPilierDeCompetence cle;
    cle.NumeroPalier = APalier;
    ANumeros = IndexNumeroPalier()->ChercherNumeros(cle);
}

void TXiElementPilierDeCompetence::ListerParPilier(uint32_t APilier, TCardinalDynArray& ANumeros) {
    TypeElementPilierDeCompetence cle;
    cle.NumeroPilierDeCompetence = APilier;
    ANumeros = IndexNumeroPilierDeCompetence()->ChercherNumeros(cle);
}

void TXiElementPilierDeCompetence::ListerParPilierEtPalier(uint32_t APilier, uint32_t APalier,
                                                           TCardinalDynArray& ANumeros) {
    TypeElementPilierDeCompetence cle;
    cle.NumeroPilierDeCompetence = APilier;
    cle.NumeroPalier = APalier;
    cle.Ordre = 0;
    std::vector<uint32_t> numeros;
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(IndexNumeroPilierDeCompetenceNumeroPalierOrdre(), &cle, 0);
    while (curseur.Suivant()) {
        const TypeElementPilierDeCompetence* e = Contenu(curseur.FNumero);
        if (e->NumeroPilierDeCompetence != APilier || e->NumeroPalier != APalier)
            break;
        numeros.push_back(curseur.FNumero);
    }
    ANumeros = TCardinalDynArray(std::span<const uint32_t>(numeros));
}

int32_t TXiElementPilierDeCompetence::DernierOrdre(uint32_t APilier, uint32_t APalier) {
    TypeElementPilierDeCompetence cle;
    cle.NumeroPilierDeCompetence = APilier;
    cle.NumeroPalier = APalier;
    const TCardinalDynArray numeros = IndexNumeroPilierDeCompetenceNumeroPalierOrdre()->ChercherNumeros(cle, 2);
    return numeros.empty() ? 0 : Contenu(numeros[numeros.Length() - 1])->Ordre;
}

QString TXiElementPilierDeCompetence::NouveauCodeReference(uint32_t APilier) const {
    TypePilierDeCompetence pilier;
    XiPilierDeCompetence()->LireArticle(APilier, pilier);
    return pilier.Code + QLatin1Char('.') + QString::number(qulonglong(DernierIdent()) + 1);
}

bool TXiElementPilierDeCompetence::EstModifiable(uint32_t ANumero) {
    const TypeElementPilierDeCompetence* e = Contenu(ANumero);
    return e && XiPilierDeCompetence()->EstModifiable(e->NumeroPilierDeCompetence);
}

bool TXiElementPilierDeCompetence::EstSupprimable(uint32_t ANumero) {
    const TypeElementPilierDeCompetence* e = Contenu(ANumero);
    return e && XiPilierDeCompetence()->EstSupprimable(e->NumeroPilierDeCompetence);
}

} // namespace vsm
