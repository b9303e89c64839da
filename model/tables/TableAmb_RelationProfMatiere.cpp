#include "model/tables/TableAmb_RelationProfMatiere.h"

#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_Professeur.h"

namespace vsm {

void TXiRelationProfMatiere_Base::GetNumerosParNumeroMatiere(uint32_t ANumeroMatiere, TCardinalDynArray& ANumeros) {
    TypeRelationProfMatiere cle;
    cle.NumeroMatiere = ANumeroMatiere;
    ANumeros = FIndexNumeroMatiereNumeroProf->ChercherNumeros(cle, 1);
}

void TXiRelationProfMatiere_Base::GetNumerosParNumeroProf(uint32_t ANumeroProf, TCardinalDynArray& ANumeros) {
    TypeRelationProfMatiere cle;
    cle.NumeroProf = ANumeroProf;
    ANumeros = FIndexProfPrincipaleMatiere->ChercherNumeros(cle, 1);
}

uint32_t TXiRelationProfMatiere_Base::GetNumeroParProfMatiere(uint32_t ANumeroProf, uint32_t ANumeroMatiere) {
    TypeRelationProfMatiere cle;
    cle.NumeroProf = ANumeroProf;
    cle.NumeroMatiere = ANumeroMatiere;
    return FIndexNumeroMatiereNumeroProf->ChercherPremier(cle);
}

void TXiRelationProfMatiere::DeclarerValeursInterdites() {
    TXiRelationProfMatiere_Base::DeclarerValeursInterdites();
    // Before the placeholders exist there is nothing to forbid.
    if (const uint32_t matiere = FXiMatiere ? FXiMatiere->GetNumeroMatiereParDefaut() : 0)
        DeclarerValeurInterdite(QStringLiteral("NumeroMatiere"), matiere);
    if (const uint32_t professeur = FXiProfesseur ? FXiProfesseur->NumeroProfesseurParDefaut() : 0)
        DeclarerValeurInterdite(QStringLiteral("NumeroProf"), professeur);
}

} // namespace vsm
