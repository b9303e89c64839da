#include "model/tables/TableAmb_RelationClasseMatiere.h"

#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Matiere.h"

namespace vsm {

void TXiRelationClasseMatiere::DeclarerValeursInterdites() {
    TXiRelationClasseMatiere_Base::DeclarerValeursInterdites();
    InterdireValeurReference(QStringLiteral("NumeroClasse"), XiClasse()->NumeroClasseVide());
    InterdireValeurReference(QStringLiteral("NumeroMatiere"), XiMatiere()->GetNumeroMatiereParDefaut());
}

void TXiRelationClasseMatiere::InitialiserArticleVide(TypeRelationClasseMatiere& AArticle) {
    TXiRelationClasseMatiere_Base::InitialiserArticleVide(AArticle);
    AArticle.Poids = 1;
}

uint32_t TXiRelationClasseMatiere::GetNumeroParClasseEtMatiere(uint32_t ANumeroClasse, uint32_t ANumeroMatiere) {
    TypeRelationClasseMatiere cle;
    cle.NumeroClasse = ANumeroClasse;
    cle.NumeroMatiere = ANumeroMatiere;
    return FIndexClasseMatiere->ChercherPremier(cle);
}

TCardinalDynArray TXiRelationClasseMatiere::GetNumerosParClasse(uint32_t ANumeroClasse) {
    TypeRelationClasseMatiere cle;
    cle.NumeroClasse = ANumeroClasse;
    return FIndexClasseMatiere->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationClasseMatiere::GetNumerosParMatiere(uint32_t ANumeroMatiere) {
    TypeRelationClasseMatiere cle;
    cle.NumeroMatiere = ANumeroMatiere;
    return FIndexMatiereClasse->ChercherNumeros(cle, 1);
}

} // namespace vsm
