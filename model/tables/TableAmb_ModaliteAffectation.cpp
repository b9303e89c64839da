#include "model/tables/TableAmb_ModaliteAffectation.h"

#include "model/tables/RechercheParLibelle.h"

namespace vsm {

uint32_t TXiModaliteAffectation_Base::GetNumeroParLibelle(const QString& ALibelle) {
    return NumeroParTexte(IndexLibelle(), &TypeModaliteAffectation::Libelle, ALibelle);
}

void TXiModaliteAffectation::InitialiserArticleVide(TypeModaliteAffectation& AArticle) {
    TXiAvecOriginesPredefinies::InitialiserArticleVide(AArticle);
    AArticle.OrigineCreation = OCMA_Utilisateur;
}

} // namespace vsm
