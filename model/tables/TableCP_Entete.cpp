#include "model/tables/TableCP_Entete.h"

namespace vsm {

uint32_t TXiEnteteCP::GetNumeroParLibelle(const QString& ALibelle) const {
    TypeEnteteCP cle;
    cle.Libelle = ALibelle;
    return FIndexLibelle->ChercherPremier(cle);
}

bool TXiEnteteCP::EstSupprimable(uint32_t ANumero) {
    const uint32_t principal = NumeroEntetePrincipal();
    return !(principal != 0 && ANumero == principal) && TXiAvecNumerosConserves::EstSupprimable(ANumero);
}

TypeModeIndexation TXiEnteteCP::DeclIndexOrigineCreation(const TypeEnteteCP& AArticle) {
    return AArticle.OrigineCreation == OCE_Pre_Principal ? modeUnique : modeNonIndexe;
}

void TXiEnteteCP::InitialiserArticleVide(TypeEnteteCP& AArticle) {
    TXiAvecNumerosConserves::InitialiserArticleVide(AArticle);
    AArticle.OrigineCreation = OCE_Utilisateur;
    AArticle.AfficherLeLogo = true;
    AArticle.AfficherLeTexte = true;
    AArticle.Proportions = true;
    AArticle.AffichageADroite = true;
    AArticle.AffichageCadre = true;
    constexpr uint16_t tailles[5] = {9, 9, 8, 8, 8};
    constexpr uint16_t styles[5] = {2, 2, 0, 1, 0};
    for (int i = 0; i < 5; ++i) {
        AArticle.AutorisationTexte[i] = true;
        AArticle.Height[i] = tailles[i];
        AArticle.Style[i] = styles[i];
    }
    AArticle.AlignementTexte = at_Gauche;
    AArticle.TailleR = 84;
    AArticle.TailleB = 84;
}

} // namespace vsm
