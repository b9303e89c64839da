#include "model/tables/TableAmb_RaisonNonCotisationMutuelle.h"

#include "model/tables/RechercheParLibelle.h"

namespace vsm {

uint32_t TXiRaisonNonCotisationMutuelle::GetNumeroParLibelle(const QString& ALibelle) {
    return NumeroParTexte(IndexLibelle(), &TypeRaisonNonCotisationMutuelle::Libelle, ALibelle);
}

uint32_t TXiRaisonNonCotisationMutuelle::ChercherParLibelle(const QString& ATexte, bool ATolerant) {
    return NumeroParTexte(*this, IndexLibelle(), &TypeRaisonNonCotisationMutuelle::Libelle, ATexte, ATolerant);
}

} // namespace vsm
