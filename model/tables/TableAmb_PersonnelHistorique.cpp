#include "model/tables/TableAmb_PersonnelHistorique.h"

#include "store/xi/IndexXi.h"

namespace vsm {

uint32_t TXiPersonnelHistorique_Base::ChercherParNomPrenom(const QString& ANom, const QString& APrenom) {
    TypePersonnelHistorique cle;
    cle.Nom = ANom;
    cle.Prenom = APrenom;
    return FIndexNomPrenom->ChercherPremier(cle);
}

} // namespace vsm
