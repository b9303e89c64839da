#include "model/tables/TableAmb_SaisiePrecision.h"

#include "model/tables/TableAmb_Alternance.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_Ponderation.h"

namespace vsm {

void TXiSaisiePrecision::InitialiserArticleVide(TypeSaisiePrecision& AArticle) {
    TXiSaisiePrecision_Base::InitialiserArticleVide(AArticle);
    AArticle.NumeroMatierePrecisee = FXiMatiere ? FXiMatiere->GetNumeroMatiereParDefaut() : 0;
    AArticle.NumeroAlternancePrecisee = FXiAlternance ? FXiAlternance->GetNumeroParOrigine(OCA_Vide) : 0;
    AArticle.NumeroPonderationPrecisee = FXiPonderation ? FXiPonderation->NumeroPonderationParDefaut() : 0;
}

TCardinalDynArray TXiSaisiePrecision::GetNumerosDeLaRelation(uint32_t ANumeroRelationCoursRessource) {
    TypeSaisiePrecision cle;
    cle.NumeroRelationCoursRessource = ANumeroRelationCoursRessource;
    return FIndexNumeroRelationCoursRessourceIndiceGroupePrecision->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiSaisiePrecision::GetNumerosParAlternance(uint32_t ANumeroAlternance) {
    TypeSaisiePrecision cle;
    cle.NumeroAlternancePrecisee = ANumeroAlternance;
    return FIndexNumeroAlternancePrecisee->ChercherNumeros(cle);
}

TCardinalDynArray TXiSaisiePrecision::GetNumerosParMatiere(uint32_t ANumeroMatiere) {
    TypeSaisiePrecision cle;
    cle.NumeroMatierePrecisee = ANumeroMatiere;
    return FIndexNumeroMatierePrecisee->ChercherNumeros(cle);
}

TCardinalDynArray TXiSaisiePrecision::GetNumerosParPartition(uint32_t ANumeroPartition) {
    TypeSaisiePrecision cle;
    cle.NumeroPartitionImposee = ANumeroPartition;
    return FIndexNumeroPartitionImposee->ChercherNumeros(cle);
}

TCardinalDynArray TXiSaisiePrecision::GetNumerosParPonderation(uint32_t ANumeroPonderation) {
    TypeSaisiePrecision cle;
    cle.NumeroPonderationPrecisee = ANumeroPonderation;
    return FIndexNumeroPonderationPrecisee->ChercherNumeros(cle);
}

} // namespace vsm
