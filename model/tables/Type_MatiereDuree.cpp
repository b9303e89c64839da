#include "model/tables/Type_MatiereDuree.h"

#include <vector>

namespace vsm {

void TListeMatiereDureeParRessource::AjouterUneMatiereAUneRessource(uint32_t ANumeroRessource, uint32_t ANumeroMatiere,
                                                                    TypeDuree ADuree) {
    FListeRessources[ANumeroRessource][ANumeroMatiere].Inc(ADuree);
}

TCardinalDynArray TListeMatiereDureeParRessource::NumerosMatieresDeRessource(uint32_t ANumeroRessource) const {
    std::vector<uint32_t> matieres;
    if (auto it = FListeRessources.find(ANumeroRessource); it != FListeRessources.end())
        for (const auto& [matiere, duree] : it->second)
            matieres.push_back(matiere);
    return TCardinalDynArray(std::span<const uint32_t>(matieres));
}

TypeDuree TListeMatiereDureeParRessource::DureePourLaRessourceEtLaMatiere(uint32_t ANumeroRessource,
                                                                          uint32_t ANumeroMatiere) const {
    auto it = FListeRessources.find(ANumeroRessource);
    if (it == FListeRessources.end())
        return TypeDuree();
    auto m = it->second.find(ANumeroMatiere);
    return m == it->second.end() ? TypeDuree() : m->second;
}

TypeDuree TListeMatiereDureeParRessource::DureePourLaRessource(uint32_t ANumeroRessource) const {
    TypeDuree total;
    if (auto it = FListeRessources.find(ANumeroRessource); it != FListeRessources.end())
        for (const auto& [matiere, duree] : it->second)
            total.Inc(duree);
    return total;
}

TCardinalDynArray TListeMatiereDureeParRessource::NumerosRessource() const {
    std::vector<uint32_t> ressources;
    for (const auto& [ressource, matieres] : FListeRessources)
        ressources.push_back(ressource);
    return TCardinalDynArray(std::span<const uint32_t>(ressources));
}

uint32_t TListeMatiereDureeParRessource::MatiereMaxDureeDeRessource(uint32_t ANumeroRessource) const {
    uint32_t meilleure = 0;
    TypeDuree max;
    if (auto it = FListeRessources.find(ANumeroRessource); it != FListeRessources.end())
        for (const auto& [matiere, duree] : it->second)
            if (duree > max) {
                max = duree;
                meilleure = matiere;
            }
    return meilleure;
}

} // namespace vsm
