#include "core/calendar/Type_GenreRessource.h"

namespace vsm {

TypeGenreRessourceEtNumeroPacked CreerRessourcePacked(TypeGenreRessource AGenre, uint32_t ANumero) {
    TypeGenreRessourceEtNumeroPacked r;
    r.Octets[0] = uint8_t(AGenre);
    std::memcpy(r.Octets + 1, &ANumero, 4);
    return r;
}

size_t THachageRessource::operator()(const TypeGenreRessourceEtNumeroPacked& ACle) const noexcept {
    // FNV-1a over the five bytes.
    uint64_t h = 1469598103934665603ull;
    for (uint8_t o : ACle.Octets) {
        h ^= o;
        h *= 1099511628211ull;
    }
    return size_t(h);
}

void TDomaineParRessource::Ajouter(const TypeGenreRessourceEtNumeroPacked& ARessource, const TypeDomaine& ADomaine) {
    auto it = find(ARessource);
    if (it != end())
        it->second.AjouterDomaine(ADomaine);
    else
        emplace(ARessource, ADomaine);
}

void TDomaineParRessource::Ajouter(TypeGenreRessource AGenre, uint32_t ANumero, const TypeDomaine& ADomaine) {
    Ajouter(CreerRessourcePacked(AGenre, ANumero), ADomaine);
}

void TDomaineParRessource::Enlever(const TypeGenreRessourceEtNumeroPacked& ARessource, const TypeDomaine& ADomaine) {
    auto it = find(ARessource);
    if (it == end())
        return;
    const TypeDomaine reste = it->second - ADomaine;
    if (reste.EstVide())
        erase(it);
    else
        it->second = reste;
}

void TDomaineParRessource::Enlever(TypeGenreRessource AGenre, uint32_t ANumero, const TypeDomaine& ADomaine) {
    Enlever(CreerRessourcePacked(AGenre, ANumero), ADomaine);
}

} // namespace vsm
