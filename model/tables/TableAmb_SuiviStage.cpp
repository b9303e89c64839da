#include "model/tables/TableAmb_SuiviStage.h"

#include "model/tables/RecherchesParChamp.h"
#include "model/tables/TableAmb_ObjetDossier.h"

namespace vsm {

void TXiSuiviStage::InitialiserArticleVide(TypeSuiviStage& AArticle) {
    TXiSuiviStage_Base::InitialiserArticleVide(AArticle);
    AArticle.PublicationWeb = true;
}

void TXiSuiviStage::GetNumerosParNumeroStage(uint32_t ANumeroStage, TCardinalDynArray& ANumeros) {
    ANumeros = NumerosParPremierChamp(FIndexNumeroStageDate, &TypeSuiviStage::NumeroStage, ANumeroStage);
}

void TXiSuiviStage::GetNumerosParNumeroLettreType(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    ANumeros = NumerosParPremierChamp(FIndexNumeroLettreType, &TypeSuiviStage::NumeroLettreType, ANumero);
}

void TXiSuiviStage::GetNumerosParNumeroLieuDossier(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    ANumeros = NumerosParPremierChamp(FIndexNumeroLieuDossier, &TypeSuiviStage::NumeroLieuDossier, ANumero);
}

void TXiSuiviStage::GetNumerosParNumeroObjetDossier(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    ANumeros = NumerosParPremierChamp(FIndexNumeroObjetDossier, &TypeSuiviStage::NumeroObjetDossier, ANumero);
}

void TXiSuiviStage::GetNumerosParNumeroSMSType(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    ANumeros = NumerosParPremierChamp(FIndexNumeroSMSType, &TypeSuiviStage::NumeroSMSType, ANumero);
}

TColor TXiSuiviStage::GetCouleur(uint32_t ANumero) const {
    const TypeSuiviStage* a = Contenu(ANumero);
    return a ? FXiObjetDossier->GetCouleur(a->NumeroObjetDossier) : clWhite;
}

bool TXiSuiviStage::GetPublicationWeb(uint32_t ANumero) const {
    const TypeSuiviStage* a = Contenu(ANumero);
    return !a || a->PublicationWeb;
}

} // namespace vsm
