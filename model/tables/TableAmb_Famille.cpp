#include "model/tables/TableAmb_Famille.h"

#include <vector>

namespace vsm {

uint32_t TXiFamille::ChercherParNom(const QString& ANom) {
    TypeFamille cle;
    cle.Nom = ANom;
    return FIndexNom->ChercherPremier(cle);
}

uint8_t TXiFamille::GetGenresFamille(uint32_t ANumero) const {
    const TypeFamille* a = Contenu(ANumero);
    return a ? a->GenresFamille : GenresFamilleAucun;
}

TCardinalDynArray TXiFamille::ListerDuGenre(TypeGenreFamille AGenre) {
    std::vector<uint32_t> r;
    if (AGenre <= FAM_Cours)
        for (const uint32_t n : FIndexNom->Numeros())
            if (Contenu(n)->GenresFamille & (1u << AGenre))
                r.push_back(n);
    return TCardinalDynArray(std::span<const uint32_t>(r));
}

} // namespace vsm
