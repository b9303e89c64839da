#include "model/tables/TableAmb_RelationObservationIndividu.h"

#include <vector>

namespace vsm {

TCardinalDynArray TXiRelationObservationIndividu::GetNumerosDeLObservation(uint32_t ANumeroObservation) {
    TypeRelationObservationIndividu cle;
    cle.NumeroObservation = ANumeroObservation;
    return FIndexNumeroObservation->ChercherNumeros(cle);
}

TCardinalDynArray TXiRelationObservationIndividu::GetNumerosDeLIndividu(uint32_t ANumeroIndividu,
                                                                        TypeGenreIndividu AGenreIndividu) {
    TypeRelationObservationIndividu cle;
    cle.NumeroIndividu = ANumeroIndividu;
    cle.GenreIndividu = AGenreIndividu;
    return FIndexNumeroIndividuGenreIndividuNumeroObservation->ChercherNumeros(cle, 2);
}

TCardinalDynArray TXiRelationObservationIndividu::GetObservationsDeLIndividu(uint32_t ANumeroIndividu,
                                                                             TypeGenreIndividu AGenreIndividu) {
    std::vector<uint32_t> r;
    for (const uint32_t n : GetNumerosDeLIndividu(ANumeroIndividu, AGenreIndividu))
        r.push_back(Contenu(n)->NumeroObservation);
    return TCardinalDynArray(std::span<const uint32_t>(r));
}

} // namespace vsm
