#include "model/tables/TableAmb_RelationProgressionProfesseur.h"

#include "core/containers/TypesUtiles.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_Progression.h"
#include "store/xi/IndexXi.h"

#include <algorithm>
#include <vector>

namespace vsm {

void TXiRelationProgressionProfesseur::DeclarerValeursInterdites() {
    TXiRelationProgressionProfesseur_Base::DeclarerValeursInterdites();
    const uint32_t parDefaut = FXiProfesseur ? FXiProfesseur->NumeroProfesseurParDefaut() : 0;
    // Before the teachers' built-in articles exist there is nothing to forbid.
    if (parDefaut != 0)
        DeclarerValeurInterdite(QStringLiteral("NumeroProfesseur"), parDefaut);
}

uint32_t TXiRelationProgressionProfesseur::GetNumeroRelation(uint32_t ANumeroProgression, uint32_t ANumeroProfesseur) {
    TypeRelationProgressionProfesseur cle;
    cle.NumeroProgression = ANumeroProgression;
    cle.NumeroProfesseur = ANumeroProfesseur;
    return FIndexNumeroProgressionNumeroProfesseur->ChercherPremier(cle);
}

void TXiRelationProgressionProfesseur::GetNumerosDeProgression(uint32_t ANumeroProgression,
                                                               TCardinalDynArray& ANumeros) {
    TypeRelationProgressionProfesseur cle;
    cle.NumeroProgression = ANumeroProgression;
    ANumeros = FIndexNumeroProgressionProprietaire->ChercherNumeros(cle, 1);
}

void TXiRelationProgressionProfesseur::GetProfesseursDeProgression(uint32_t ANumeroProgression,
                                                                   TCardinalDynArray& ANumeros) {
    TypeRelationProgressionProfesseur cle;
    cle.NumeroProgression = ANumeroProgression;
    std::vector<uint32_t> r;
    for (uint32_t n : FIndexNumeroProgressionNumeroProfesseur->ChercherNumeros(cle, 1))
        r.push_back(Contenu(n)->NumeroProfesseur);
    ANumeros = VersCardinalDynArray(r);
}

void TXiRelationProgressionProfesseur::GetProgressionsDuProfesseur(uint32_t ANumeroProfesseur,
                                                                   TCardinalDynArray& ANumeros) {
    TypeRelationProgressionProfesseur cle;
    cle.NumeroProfesseur = ANumeroProfesseur;
    std::vector<uint32_t> r;
    for (uint32_t n : FIndexNumeroProfesseur->ChercherNumeros(cle))
        r.push_back(Contenu(n)->NumeroProgression);
    ANumeros = VersCardinalDynArray(r);
}

bool TXiRelationProgressionProfesseur::EstProgressionDuProfesseur(uint32_t ANumeroProgression,
                                                                  uint32_t ANumeroProfesseur) {
    return ANumeroProgression != 0 && ANumeroProfesseur != 0 &&
           GetNumeroRelation(ANumeroProgression, ANumeroProfesseur) != 0;
}

void TXiRelationProgressionProfesseur::GetProgressionsDuProfesseurTriees(uint32_t ANumeroProfesseur,
                                                                         TCardinalDynArray& ANumeros) {
    std::vector<uint32_t> r;
    if (FXiProgression) {
        TCurseurIndexXi curseur;
        curseur.InitialiserAuDebut(FXiProgression->IndexTitre());
        while (curseur.Suivant())
            if (EstProgressionDuProfesseur(curseur.FNumero, ANumeroProfesseur))
                r.push_back(curseur.FNumero);
    }
    ANumeros = VersCardinalDynArray(r);
}

void TXiRelationProgressionProfesseur::GetProgressionsDuProfesseurPourNiveauEtMatiere(uint32_t ANumeroProfesseur,
                                                                                      uint32_t ANumeroNiveau,
                                                                                      uint32_t ANumeroMatiere,
                                                                                      TCardinalDynArray& ANumeros) {
    TCardinalDynArray triees;
    GetProgressionsDuProfesseurTriees(ANumeroProfesseur, triees);
    TCardinalDynArray duNiveau;
    if (FXiProgression)
        FXiProgression->GetNumerosDuNiveauEtMatiere(ANumeroNiveau, ANumeroMatiere, duNiveau);
    std::vector<uint32_t> r;
    for (uint32_t n : triees)
        if (std::find(duNiveau.begin(), duNiveau.end(), n) != duNiveau.end())
            r.push_back(n);
    ANumeros = VersCardinalDynArray(r);
}

void TXiRelationProgressionProfesseur::GetProfesseursDeProgressionParProprietaire(uint32_t ANumeroProgression,
                                                                                  bool AProprietaire,
                                                                                  TypeEnsembleCardinal& ANumeros) {
    TypeRelationProgressionProfesseur cle;
    cle.NumeroProgression = ANumeroProgression;
    cle.Proprietaire = AProprietaire;
    ANumeros = TypeEnsembleCardinal();
    for (uint32_t n : FIndexNumeroProgressionProprietaire->ChercherNumeros(cle, 2))
        ANumeros.Add(Contenu(n)->NumeroProfesseur);
}

void TXiRelationProgressionProfesseur::GetProprietaires(uint32_t ANumeroProgression, TypeEnsembleCardinal& ANumeros) {
    GetProfesseursDeProgressionParProprietaire(ANumeroProgression, true, ANumeros);
}

} // namespace vsm
