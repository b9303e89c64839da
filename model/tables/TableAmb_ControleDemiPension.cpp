#include "model/tables/TableAmb_ControleDemiPension.h"

namespace vsm {

uint32_t TXiControleDemiPension::ChercherParDate(TDateTime ADate) {
    TypeControleDemiPension cle;
    cle.Date = ADate;
    return FIndexDate->ChercherPremier(cle);
}

bool TXiControleDemiPension::EstVerrouille(TypeGenreRepasEleve AGenre, TDateTime ADate) {
    const TypeControleDemiPension* c = Contenu(ChercherParDate(ADate));
    return c && c->Verrouille[AGenre];
}

bool TXiControleDemiPension::ChercherControleRenseigne(TypeGenreRepasEleve AGenre, uint32_t& ANumero,
                                                       TDateTime ADate) {
    ANumero = ChercherParDate(ADate);
    const TypeControleDemiPension* c = Contenu(ANumero);
    return c && (c->NombreRepasAPreparer[AGenre] > 0 || c->NombreInscrits[AGenre] > 0);
}

} // namespace vsm
