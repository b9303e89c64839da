#include "model/tables/TableAmb_ConseilDeClasse.h"

#include "platform/rtl/Couleurs.h"

namespace vsm {

uint32_t TXiConseilDeClasse::GetNumeroConseilDeCours(uint32_t ANumeroCours) const {
    TypeConseilDeClasse cle;
    cle.NumeroCours = ANumeroCours;
    return FIndexNumeroCours->ChercherPremier(cle, 1);
}

TCardinalDynArray TXiConseilDeClasse::GetNumerosConseilsDeSession(uint32_t ANumeroSession) const {
    TypeConseilDeClasse cle;
    cle.NumeroSession = ANumeroSession;
    return FIndexSessionExtraits->ChercherNumeros(cle, 1);
}

void TXiConseilDeClasse::ModifierExtractionDeTous(bool AValeur) {
    for (uint32_t n : Numeros()) {
        TypeConseilDeClasse c;
        LireArticle(n, c);
        c.EstExtrait = AValeur;
        ModifierArticle(n, &c);
    }
}

void TXiConseilDeClasse::InitialiserArticleVide(TypeConseilDeClasse& AArticle) {
    TXiConseilDeClasse_Base::InitialiserArticleVide(AArticle);
    AArticle.EstExtrait = true;
    AArticle.CouleurConseil = clBtnFace;
}

} // namespace vsm
