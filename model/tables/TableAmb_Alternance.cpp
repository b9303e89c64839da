#include "model/tables/TableAmb_Alternance.h"

#include "model/tables/DescripteursCalendrier.h"

namespace vsm {

uint32_t TXiAlternance::GetNumeroParCode(const QString& ACode) {
    TypeAlternance cle;
    cle.Code = ACode;
    return IndexCode()->ChercherPremier(cle);
}

bool TXiAlternance::ChercherParCode(const QString& ACode, uint32_t& ANumero) {
    ANumero = GetNumeroParCode(ACode);
    return ExisteArticle(ANumero);
}

uint32_t TXiAlternance::GetNumeroParOrigineCreation(TypeOrigineCreationAlternance AOrigine) {
    TypeAlternance cle;
    cle.OrigineCreation = AOrigine;
    return IndexOrigineCreation()->ChercherPremier(cle, 1);
}

bool TXiAlternance::ChercherParOrigineCreation(TypeOrigineCreationAlternance AOrigine, uint32_t& ANumero) {
    ANumero = GetNumeroParOrigineCreation(AOrigine);
    return ExisteArticle(ANumero);
}

void TXiAlternance::InitialiserArticleVide(TypeAlternance& AArticle) {
    TXiAlternance_Base::InitialiserArticleVide(AArticle);
    AArticle.OrigineCreation = OCA_Utilisateur;
    AArticle.ChoixFrequence = ChoixFrequence(TypeFrequencePlace::H);
    AArticle.DomaineAlternance = TypeDomaine();
}

TypeModeIndexation TXiAlternance::DeclIndexOrigineCreation(const TypeAlternance& AArticle) {
    switch (AArticle.OrigineCreation) {
    case OCA_Utilisateur:
        return modeNonIndexe;
    case OCA_Expl_Hebdo:
        return modeNonUnique;
    default:
        return modeUnique;
    }
}

} // namespace vsm
