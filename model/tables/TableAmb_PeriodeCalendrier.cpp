#include "model/tables/TableAmb_PeriodeCalendrier.h"

namespace vsm {

uint32_t TXiPeriodeCalendrier::ChercherParDomaineEtLibelle(const TypeDomaine& ADomaine, const QString& ALibelle) {
    TypePeriodeCalendrier cle;
    cle.DomainePeriode = ADomaine;
    cle.Libelle = ALibelle;
    return FIndexDomainePeriodeLibelle->ChercherPremier(cle);
}

void TXiPeriodeCalendrier::GetDomaineDesPeriodes(std::span<const uint32_t> ANumeros, TypeDomaine& ADomaine) const {
    ADomaine.Vider();
    for (uint32_t n : ANumeros)
        if (const TypePeriodeCalendrier* p = Contenu(n))
            ADomaine.AjouterDomaine(p->DomainePeriode);
}

void TXiPeriodeCalendrier::InitialiserArticleVide(TypePeriodeCalendrier& AArticle) {
    TXiAvecNumerosConserves::InitialiserArticleVide(AArticle);
    AArticle.OrigineCreation = OCPC_Utilisateur;
    AArticle.Couleur = CouleurPeriodeCalendrierParDefaut;
    AArticle.EstCloturee = false;
}

TypeModeIndexation TXiPeriodeCalendrier::DeclIndexOrigineCreation(const TypePeriodeCalendrier& AArticle) {
    switch (AArticle.OrigineCreation) {
    case OCPC_Utilisateur:
        return modeNonIndexe;
    case OCPC_Pre_AnneeComplete:
        return modeUnique;
    default:
        return modeNonUnique;
    }
}

} // namespace vsm
