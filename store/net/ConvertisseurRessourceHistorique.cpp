#include "store/net/ConvertisseurRessourceHistorique.h"

#include <algorithm>

namespace vsm {

void TConvertisseurRessourceHistorique::Ajouter(uint32_t AAncienNumero, uint32_t ANouveauNumero,
                                                bool AEstHistorique) {
    AjouterTranslation(AAncienNumero, ANouveauNumero);
    FHistoriques.insert(AAncienNumero, AEstHistorique);
}

void TConvertisseurRessourceHistorique::AjouterOuRemplacer(uint32_t AAncienNumero, uint32_t ANouveauNumero,
                                                           bool AEstHistorique) {
    ModifierTranslation(AAncienNumero, ANouveauNumero);
    FHistoriques.insert(AAncienNumero, AEstHistorique);
}

uint32_t TConvertisseurRessourceHistorique::Traduire(uint32_t AAncienNumero, bool& AEstHistorique) {
    const uint32_t nouveau = Translater(AAncienNumero);
    AEstHistorique = nouveau != 0 && FHistoriques.value(AAncienNumero, false);
    return nouveau;
}

void TConvertisseurClasseHistorique::AjouterInfos(uint32_t AAncienNumero, const TypeInfosResurrectionClasse& AInfos) {
    FInfos.insert(AAncienNumero, AInfos);
}

uint32_t TConvertisseurClasseHistorique::NumeroNiveau(uint32_t AAncienNumero) const {
    return FInfos.value(AAncienNumero).NumeroNiveau;
}

void TConvertisseurEleveHistorique::AjouterInfos(uint32_t AAncienNumero, const TypeInfosEleveHistorique& AInfos) {
    FInfos.insert(AAncienNumero, AInfos);
}

TypeInfosEleveHistorique TConvertisseurEleveHistorique::LireInfos(uint32_t AAncienNumero) const {
    return FInfos.value(AAncienNumero);
}

void TConvertisseurEleveHistorique::AjouterUneFois(std::vector<uint32_t>& AListe, uint32_t ANumero) {
    if (!Contient(AListe, ANumero))
        AListe.push_back(ANumero);
}

bool TConvertisseurEleveHistorique::Contient(const std::vector<uint32_t>& AListe, uint32_t ANumero) {
    return std::find(AListe.begin(), AListe.end(), ANumero) != AListe.end();
}

} // namespace vsm
