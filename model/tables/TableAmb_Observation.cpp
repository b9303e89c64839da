#include "model/tables/TableAmb_Observation.h"

namespace vsm {

uint32_t TXiObservation::GetNumeroParOrigine(TypeOrigineCreationObservation AOrigine) const {
    if (!EstOrigineIndexee(AOrigine))
        return 0;
    TypeObservation cle;
    cle.OrigineCreation = AOrigine;
    return FIndexOrigineCreation->ChercherPremier(cle, 1);
}

TypeGenreObservationVS TXiObservation::GetGenreObservation(uint32_t ANumero) const {
    const TypeObservation* a = Contenu(ANumero);
    return a ? a->GenreObservation : OVS_Autres;
}

TCardinalDynArray TXiObservation::ListerParGenre(TypeGenreObservationVS AGenre) const {
    TypeObservation cle;
    cle.GenreObservation = AGenre;
    return FIndexGenreObservationLibelle->ChercherNumeros(cle, 1);
}

void TXiObservation::InitialiserArticleVide(TypeObservation& AArticle) {
    TXiObservation_Base::InitialiserArticleVide(AArticle);
    AArticle.OrigineCreation = OCO_Utilisateur;
    AArticle.GenreObservation = OVS_Autres;
}

} // namespace vsm
