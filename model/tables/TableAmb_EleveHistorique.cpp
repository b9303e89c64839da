#include "model/tables/TableAmb_EleveHistorique.h"

#include "store/xi/IndexXi.h"

namespace vsm {

uint32_t TXiEleveHistorique_Base::ChercherEleveHistorique(const QString& ANom, const QString& APrenom,
                                                          TDateTime ADateDeNaissance) {
    TypeEleveHistorique cle;
    cle.Nom = ANom;
    cle.Prenom = APrenom;
    cle.DateDeNaissance = ADateDeNaissance;
    return FIndexNomPrenomDateDeNaissance->ChercherPremier(cle);
}

} // namespace vsm
