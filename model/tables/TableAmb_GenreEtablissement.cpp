#include "model/tables/TableAmb_GenreEtablissement.h"

namespace vsm {

namespace {
bool EstOriginePredefinie(TypeOrigineCreationGenreEtablissement AOrigine) {
    return AOrigine >= OCGE_Vide && AOrigine <= OCGE_Pre_Lycee;
}
} // namespace

bool TXiGenreEtablissement::EstPredefini(uint32_t ANumero) const {
    const TypeGenreEtablissement* a = Contenu(ANumero);
    return a && EstOriginePredefinie(a->OrigineCreation);
}

bool TXiGenreEtablissement::EstModifiable(uint32_t ANumero) {
    return !EstPredefini(ANumero) && TXiAvecNumerosConserves::EstModifiable(ANumero);
}

bool TXiGenreEtablissement::EstSupprimable(uint32_t ANumero) {
    return !EstPredefini(ANumero) && TXiAvecNumerosConserves::EstSupprimable(ANumero);
}

TypeModeIndexation TXiGenreEtablissement::DeclIndexOrigineCreation(const TypeGenreEtablissement& AArticle) {
    return EstOriginePredefinie(AArticle.OrigineCreation) ? modeUnique : modeNonIndexe;
}

void TXiGenreEtablissement::InitialiserArticleVide(TypeGenreEtablissement& AArticle) {
    TXiAvecNumerosConserves::InitialiserArticleVide(AArticle);
    AArticle.OrigineCreation = OCGE_Utilisateur;
}

} // namespace vsm
