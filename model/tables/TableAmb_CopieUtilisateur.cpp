#include "model/tables/TableAmb_CopieUtilisateur.h"

namespace vsm {

uint32_t TXiCopieUtilisateur::ChercherParNumeroOriginal(uint32_t ANumeroOriginal) const {
    if (ANumeroOriginal == 0)
        return 0;
    TypeCopieUtilisateur cle;
    cle.NumeroOriginal = ANumeroOriginal;
    return IndexOriginal()->ChercherPremier(cle, 1);
}

uint32_t TXiCopieUtilisateur::ChercherParNomPrenom(const QString& ANom, const QString& APrenom) const {
    TypeCopieUtilisateur cle;
    cle.Nom = ANom;
    cle.Prenom = APrenom;
    return detail::PremiereCopieSansSource(*this, IndexNomPrenom()->ChercherNumeros(cle, 2));
}

void TXiCopieUtilisateur::MembresDeGroupe(uint32_t ANumeroCopieGroupe, TCardinalDynArray& ANumeros) const {
    TypeCopieUtilisateur cle;
    cle.NumeroCopieGroupe = ANumeroCopieGroupe;
    ANumeros = IndexNumeroCopieGroupe()->ChercherNumeros(cle, 1);
}

} // namespace vsm
