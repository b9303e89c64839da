#include "model/tables/TableAmb_InternetAliment.h"

namespace vsm {

uint32_t TXiInternetAliment_Base::GetNumeroParNom(const QString& ANom) const {
    TypeInternetAliment cle;
    cle.Nom = ANom;
    return FIndexNom->ChercherPremier(cle);
}

} // namespace vsm
