#include "model/tables/TableAmb_Grade.h"

#include "model/tables/RechercheParLibelle.h"

namespace vsm {

namespace {

bool EstOriginePredefinie(TypeOrigineCreationGrade AOrigine) {
    return AOrigine >= OCG_Pre_PEGC && AOrigine <= OCG_Pre_AE;
}

} // namespace

uint32_t TXiGrade::GetNumeroParLibelle(const QString& ALibelle) {
    return NumeroParTexte(FIndexLibelle, &TypeGrade::Libelle, ALibelle);
}

bool TXiGrade::EstPredefini(uint32_t ANumero) const {
    const TypeGrade* a = Contenu(ANumero);
    return a && EstOriginePredefinie(a->OrigineCreation);
}

void TXiGrade::InitialiserArticleVide(TypeGrade& AArticle) {
    TXiGrade_Base::InitialiserArticleVide(AArticle);
    AArticle.OrigineCreation = OCG_Utilisateur;
}

TypeModeIndexation TXiGrade::DeclIndexOrigineCreation(const TypeGrade& AArticle) {
    return EstOriginePredefinie(AArticle.OrigineCreation) ? modeUnique : modeNonIndexe;
}

} // namespace vsm
