#include "model/tables/TableAmb_Pays.h"

namespace vsm {

uint32_t TXiPays::GetNumeroParNom(const QString& ANom) const {
    TypePays cle;
    cle.Nom = ANom;
    return FIndexNom->ChercherPremier(cle);
}

uint32_t TXiPays::GetNumeroParNationalite(const QString& ANationalite) const {
    TypePays cle;
    cle.Nationalite = ANationalite;
    return FIndexNationalite->ChercherPremier(cle);
}

uint32_t TXiPays::ChercherParNom(const QString& ANom, bool ATolerant) {
    return ATolerant ? ChercherParLibelleTolerant(FIndexNom, ANom) : GetNumeroParNom(ANom);
}

uint32_t TXiPays::ChercherParNationalite(const QString& ANationalite, bool ATolerant) {
    return ATolerant ? ChercherParLibelleTolerant(FIndexNationalite, ANationalite)
                     : GetNumeroParNationalite(ANationalite);
}

} // namespace vsm
