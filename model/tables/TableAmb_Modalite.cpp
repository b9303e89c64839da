#include "model/tables/TableAmb_Modalite.h"

#include "model/tables/RechercheParLibelle.h"

namespace vsm {

uint32_t TXiModalite::GetNumeroParOrigineCreation(TypeOrigineCreationModalite AOrigine) {
    TypeModalite cle;
    cle.OrigineCreation = AOrigine;
    if (DeclIndexOrigineCreation(cle) != modeUnique)
        return 0;
    return IndexOrigineCreation()->ChercherPremier(cle);
}

TCardinalDynArray TXiModalite::GetNumerosParNumeroModaliteGEP(uint32_t ANumeroModaliteGEP) {
    TypeModalite cle;
    cle.NumeroModaliteGEP = ANumeroModaliteGEP;
    return IndexNumeroModaliteGEP()->ChercherNumeros(cle);
}

uint32_t TXiModalite::GetNumeroParCode(const QString& ACode) {
    return NumeroParTexte(IndexCode(), &TypeModalite::Code, ACode);
}

void TXiModalite::InitialiserArticleVide(TypeModalite& AArticle) {
    TXiAvecNumerosConserves::InitialiserArticleVide(AArticle);
    AArticle.NumeroModaliteGEP = 0;
}

TypeModeIndexation TXiModalite::DeclIndexOrigineCreation(const TypeModalite& AArticle) {
    return AArticle.OrigineCreation == OCMod_Vide || AArticle.OrigineCreation == OCMod_Pre_CG ? modeUnique
                                                                                              : modeNonIndexe;
}

} // namespace vsm
