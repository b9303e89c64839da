#include "model/queries/Requetes_ModificationRessource.h"

#include "model/queries/Requetes_Ressource.h"
#include "model/tables/TableAmb_ModificationRessource.h"
#include "model/tables/TableAmb_RelationRessourceEleve.h"

#include <algorithm>
#include <array>
#include <vector>

namespace vsm {

TRequetesModificationRessource::TRequetesModificationRessource(TBaseXi* ABase,
                                                               TXiModificationRessource* AXiModificationRessource,
                                                               TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                                                               TRequetesRessource* ARequetesRessource)
    : TRequetesXi(ABase), FXiModificationRessource(AXiModificationRessource),
      FXiRelationRessourceEleve(AXiRelationRessourceEleve), FRequetesRessource(ARequetesRessource) {}

TDateTime TRequetesModificationRessource::GetDateDerniereModification(
    TypeGenreRessourceEx AGenreRessourceEx, uint32_t ANumeroRessource,
    TypeGenreModificationRessource AGenreModification, const TypeDomaine& ADomaine) const {
    using G = TypeGenreRessource;
    std::array<std::vector<uint32_t>, InvalideEx + 1> numeros;
    const auto genreEx = [](G AGenre) {
        return uint8_t(AGenre) <= uint8_t(G::Salle) ? TypeGenreRessourceEx(uint8_t(AGenre)) : InvalideEx;
    };
    if (AGenreRessourceEx == EleveEx) {
        for (uint32_t n : FXiRelationRessourceEleve->GetNumerosRelationsDeEleve(ANumeroRessource)) {
            const TypeRelationRessourceEleve* r = FXiRelationRessourceEleve->Contenu(n);
            if (r)
                numeros[genreEx(r->GenreRessource)].push_back(r->NumeroRessource);
        }
    } else if (AGenreRessourceEx <= SalleEx) {
        const G genre = GenreRessourceDeGenreRessourceEx(AGenreRessourceEx);
        const bool composantes = genre == G::Groupe || genre == G::Classe;
        TypeListeGenreRessourceEtNumero liees;
        FRequetesRessource->GetRessourcesLiees(genre, ANumeroRessource, liees, false, false,
                                               genre == G::PartieDivision, composantes);
        for (int32_t i = 0; i < liees.Count(); ++i)
            numeros[genreEx(liees[i].Genre)].push_back(liees[i].Numero);
    }

    TDateTime derniere = 0;
    for (uint8_t g = 0; g <= InvalideEx; ++g)
        for (uint32_t n : numeros[g]) {
            const TypeModificationRessource* m = FXiModificationRessource->Contenu(
                FXiModificationRessource->GetNumeroModification(TypeGenreRessourceEx(g), n, AGenreModification));
            if (!m)
                continue;
            for (int32_t semaine = 1; semaine <= 52; ++semaine)
                if (ADomaine.Contient(semaine))
                    derniere = std::max(derniere, m->DatesModification[semaine - 1]);
        }
    return derniere;
}

} // namespace vsm
