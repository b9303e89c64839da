#include "model/tables/TableAmb_RelationProfesseurEtablissementVS.h"

#include "model/tables/TableAmb_Professeur.h"

namespace vsm {

uint32_t TXiRelationProfesseurEtablissementVS_Base::GetNumeroParProfesseurEtablissement(uint32_t ANumeroProfesseur,
                                                                                        uint32_t ANumeroEtablissement) {
    TypeRelationProfesseurEtablissementVS cle;
    cle.NumeroProfesseur = ANumeroProfesseur;
    cle.NumeroEtablissement = ANumeroEtablissement;
    return FIndexNumeroProfesseurNumeroEtablissement->ChercherPremier(cle);
}

void TXiRelationProfesseurEtablissementVS_Base::GetNumerosParNumeroEtablissement(uint32_t ANumeroEtablissement,
                                                                                 TCardinalDynArray& ANumeros) {
    TypeRelationProfesseurEtablissementVS cle;
    cle.NumeroEtablissement = ANumeroEtablissement;
    ANumeros = FIndexNumeroEtablissementNumeroProfesseur->ChercherNumeros(cle, 1);
}

void TXiRelationProfesseurEtablissementVS_Base::GetNumerosParNumeroProfesseur(uint32_t ANumeroProfesseur,
                                                                              TCardinalDynArray& ANumeros) {
    TypeRelationProfesseurEtablissementVS cle;
    cle.NumeroProfesseur = ANumeroProfesseur;
    ANumeros = FIndexNumeroProfesseurNumeroEtablissement->ChercherNumeros(cle, 1);
}

void TXiRelationProfesseurEtablissementVS::DeclarerValeursInterdites() {
    TXiRelationProfesseurEtablissementVS_Base::DeclarerValeursInterdites();
    // Before the default teacher exists there is nothing to forbid.
    if (const uint32_t parDefaut = FXiProfesseur ? FXiProfesseur->NumeroProfesseurParDefaut() : 0)
        DeclarerValeurInterdite(QStringLiteral("NumeroProfesseur"), parDefaut);
}

} // namespace vsm
