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
    return !EstPredefini(ANumero) && TXiGenreEtablissement_Base::EstModifiable(ANumero);
}

bool TXiGenreEtablissement::EstSupprimable(uint32_t ANumero) {
    return !EstPredefini(ANumero) && TXiGenreEtablissement_Base::EstSupprimable(ANumero);
}

void TXiGenreEtablissement::Vider() {
    TXiGenreEtablissement_Base::Vider();
    FNumeroGenreVide.Definir(0);
}

TXi_* TXiGenreEtablissement::DebuterTransaction() {
    FNumeroGenreVide.DebuterTransaction();
    return TXiGenreEtablissement_Base::DebuterTransaction();
}

void TXiGenreEtablissement::Valider() {
    TXiGenreEtablissement_Base::Valider();
    FNumeroGenreVide.Valider();
}

void TXiGenreEtablissement::Annuler() {
    TXiGenreEtablissement_Base::Annuler();
    FNumeroGenreVide.Annuler();
}

TypeModeIndexation TXiGenreEtablissement::DeclIndexOrigineCreation(const TypeGenreEtablissement& AArticle) {
    return EstOriginePredefinie(AArticle.OrigineCreation) ? modeUnique : modeNonIndexe;
}

void TXiGenreEtablissement::InitialiserArticleVide(TypeGenreEtablissement& AArticle) {
    TXiGenreEtablissement_Base::InitialiserArticleVide(AArticle);
    AArticle.OrigineCreation = OCGE_Utilisateur;
}

} // namespace vsm
