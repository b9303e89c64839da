#include "model/tables/TableAmb_FonctionPersonnel.h"

#include "core/containers/TypesUtiles.h"

#include <vector>

namespace vsm {

namespace {

bool EstOriginePredefinie(TypeOrigineCreationFonctionPersonnel AOrigine) {
    return AOrigine >= OCFP_Professeur && AOrigine <= OCFP_CPE;
}

} // namespace

void TXiFonctionPersonnel::ProtegerArticle(uint32_t ANumero) {
    const TypeFonctionPersonnel* f = Contenu(ANumero);
    if (!f)
        return;
    FArticlesProteges.Add(ANumero);
    if (f->OrigineCreation == OCFP_Professeur)
        FNumeroFonctionProfesseur = ANumero;
}

uint32_t TXiFonctionPersonnel::GetNumeroFonctionProfesseur() {
    // The remembered number lives outside the transactions: a cancelled
    // creation or a removal may leave it naming no teachers' function.
    const TypeFonctionPersonnel* f = Contenu(FNumeroFonctionProfesseur);
    if (!f || f->OrigineCreation != OCFP_Professeur)
        FNumeroFonctionProfesseur = GetNumeroParOrigine(OCFP_Professeur);
    return FNumeroFonctionProfesseur;
}

uint32_t TXiFonctionPersonnel::GetNumeroParNom(const QString& ANom) {
    TypeFonctionPersonnel cle;
    cle.Nom = ANom;
    return IndexNom()->ChercherPremier(cle);
}

uint32_t TXiFonctionPersonnel::GetNumeroParOrigine(TypeOrigineCreationFonctionPersonnel AOrigine) {
    TypeFonctionPersonnel cle;
    cle.OrigineCreation = AOrigine;
    if (DeclIndexOrigineCreation(cle) != modeUnique)
        return 0;
    return IndexOrigineCreation()->ChercherPremier(cle);
}

void TXiFonctionPersonnel::GetNom(uint32_t ANumero, QString& ANom) const {
    const TypeFonctionPersonnel* f = Contenu(ANumero);
    ANom = f ? f->Nom : QString();
}

bool TXiFonctionPersonnel::PeutRecevoirInfosParent(uint32_t ANumero) const {
    const TypeFonctionPersonnel* f = Contenu(ANumero);
    return f && GenreFonctionDansEnsemble(f->GenreFonction, GenresFonctionInfosParent);
}

void TXiFonctionPersonnel::GetNumerosParGenre(TypeGenreFonctionPersonnel AGenre, TCardinalDynArray& ANumeros) const {
    std::vector<uint32_t> numeros;
    for (uint32_t n : Numeros())
        if (Contenu(n)->GenreFonction == AGenre)
            numeros.push_back(n);
    if (AGenre == FP_Aucune)
        numeros.push_back(0);
    ANumeros = VersCardinalDynArray(numeros);
}

void TXiFonctionPersonnel::InitialiserArticleVide(TypeFonctionPersonnel& AArticle) {
    TXiFonctionPersonnel_Base::InitialiserArticleVide(AArticle);
    AArticle.OrigineCreation = OCFP_UtilisateurPersonnel;
    AArticle.GenreFonction = FP_Autre;
}

void TXiFonctionPersonnel::Vider() {
    TXiFonctionPersonnel_Base::Vider();
    FArticlesProteges.Clear();
    FNumeroFonctionProfesseur = 0;
}

TypeModeIndexation TXiFonctionPersonnel::DeclIndexOrigineCreation(const TypeFonctionPersonnel& AArticle) {
    return EstOriginePredefinie(AArticle.OrigineCreation) ? modeUnique : modeNonIndexe;
}

} // namespace vsm
