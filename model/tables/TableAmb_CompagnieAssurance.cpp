#include "model/tables/TableAmb_CompagnieAssurance.h"

#include "model/tables/RechercheParLibelle.h"

namespace vsm {

uint32_t TXiCompagnieAssurance::GetNumeroParNom(const QString& ANom) {
    return NumeroParTexte(IndexNom(), &TypeCompagnieAssurance::Nom, ANom);
}

uint32_t TXiCompagnieAssurance::ChercherParNom(const QString& ATexte, bool ATolerant) {
    return NumeroParTexte(*this, IndexNom(), &TypeCompagnieAssurance::Nom, ATexte, ATolerant);
}

} // namespace vsm
