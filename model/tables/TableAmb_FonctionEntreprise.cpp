#include "model/tables/TableAmb_FonctionEntreprise.h"

#include "model/tables/RechercheParLibelle.h"

namespace vsm {

uint32_t TXiFonctionEntreprise::ChercherFonction(const QString& ANom) {
    return NumeroParTexte(FIndexNom, &TypeFonctionEntreprise::Nom, ANom);
}

} // namespace vsm
