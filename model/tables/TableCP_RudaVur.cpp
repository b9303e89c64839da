#include "model/tables/TableCP_RudaVur.h"

namespace vsm {

QString LibellesEtatRudaVur(TypeEtatRudaVur AEtat) {
    switch (AEtat) {
    case ELE_DemandeCreation:
        return QStringLiteral("RudaVur non activé");
    case ELE_EchecCreation:
        return QStringLiteral("Erreur d'activation de RudaVur");
    case ELE_Normal:
        return QStringLiteral("RudaVur actif");
    default:
        return QString();
    }
}

QString TXiRudaVur::EmailDeNumero(uint32_t ANumero) const {
    const TypeRudaVur* a = Contenu(ANumero);
    return a ? a->Email : QString();
}

TypeMotDePasseChiffre TXiRudaVur::MotDePasseDeNumero(uint32_t ANumero) const {
    const TypeRudaVur* a = Contenu(ANumero);
    return a ? a->MotDePasse : TypeMotDePasseChiffre();
}

TypeEtatRudaVur TXiRudaVur::EtatDeNumero(uint32_t ANumero) const {
    const TypeRudaVur* a = Contenu(ANumero);
    return a ? a->Etat : ELE_DemandeCreation;
}

void TXiRudaVur::InitialiserArticleVide(TypeRudaVur& AArticle) {
    TXiRudaVur_Base::InitialiserArticleVide(AArticle);
    AArticle.Synchronise = true;
}

} // namespace vsm
