#include "model/tables/TableAmb_RelationRemplacantMatiere.h"

#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_Professeur.h"

namespace vsm {

void TXiRelationRemplacantMatiere::DeclarerValeursInterdites() {
    TXiRelationRemplacantMatiere_Base::DeclarerValeursInterdites();
    // Before the built-in articles exist there is nothing to forbid; 0 is
    // refused anyway, both references being required.
    const uint32_t matiere = FXiMatiere ? FXiMatiere->GetNumeroMatiereParDefaut() : 0;
    if (matiere != 0)
        DeclarerValeurInterdite(QStringLiteral("NumeroMatiere"), matiere);
    const uint32_t professeur = FXiProfesseur ? FXiProfesseur->NumeroProfesseurParDefaut() : 0;
    if (professeur != 0)
        DeclarerValeurInterdite(QStringLiteral("NumeroRemplacant"), professeur);
}

uint32_t TXiRelationRemplacantMatiere::GetNumeroRelation(uint32_t ANumeroRemplacant, uint32_t ANumeroMatiere) {
    TypeRelationRemplacantMatiere cle;
    cle.NumeroRemplacant = ANumeroRemplacant;
    cle.NumeroMatiere = ANumeroMatiere;
    return FIndexNumeroRemplacantNumeroMatiere->ChercherPremier(cle);
}

TCardinalDynArray TXiRelationRemplacantMatiere::GetNumerosDuRemplacant(uint32_t ANumeroRemplacant) {
    TypeRelationRemplacantMatiere cle;
    cle.NumeroRemplacant = ANumeroRemplacant;
    return FIndexNumeroRemplacantNumeroMatiere->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationRemplacantMatiere::GetNumerosDeLaMatiere(uint32_t ANumeroMatiere) {
    TypeRelationRemplacantMatiere cle;
    cle.NumeroMatiere = ANumeroMatiere;
    return FIndexNumeroMatiereNumeroRemplacant->ChercherNumeros(cle, 1);
}

} // namespace vsm
