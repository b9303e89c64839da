#include "model/tables/TableAmb_Mutuelle.h"

#include "model/tables/RechercheParLibelle.h"

namespace vsm {

uint32_t TXiMutuelle::GetNumeroParNom(const QString& ANom) {
    return NumeroParTexte(IndexNom(), &TypeMutuelle::Nom, ANom);
}

uint32_t TXiMutuelle::ChercherParNom(const QString& ATexte, bool ATolerant) {
    return NumeroParTexte(*this, IndexNom(), &TypeMutuelle::Nom, ATexte, ATolerant);
}

} // namespace vsm
