#include "model/tables/TableAmb_CopieGroupeUtilisateur.h"

namespace vsm {

uint32_t TXiCopieGroupeUtilisateur::ChercherParNumeroOriginal(uint32_t ANumeroOriginal) const {
    if (ANumeroOriginal == 0)
        return 0;
    TypeCopieGroupeUtilisateur cle;
    cle.NumeroOriginal = ANumeroOriginal;
    return IndexOriginal()->ChercherPremier(cle, 1);
}

uint32_t TXiCopieGroupeUtilisateur::ChercherParNom(const QString& ANom) const {
    TypeCopieGroupeUtilisateur cle;
    cle.Nom = ANom;
    return detail::PremiereCopieSansSource(*this, IndexNom()->ChercherNumeros(cle, 1));
}

} // namespace vsm
