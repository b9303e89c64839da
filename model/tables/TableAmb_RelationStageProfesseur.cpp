#include "model/tables/TableAmb_RelationStageProfesseur.h"

#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_Stage.h"

#include <vector>

namespace vsm {

namespace {

TCardinalDynArray Champ(const TXiRelationStageProfesseur& ATable, const TCardinalDynArray& ARelations,
                        uint32_t TypeRelationStageProfesseur::*AChamp) {
    std::vector<uint32_t> valeurs;
    for (uint32_t n : ARelations)
        valeurs.push_back(ATable.Contenu(n)->*AChamp);
    return TCardinalDynArray(std::span<const uint32_t>(valeurs));
}

} // namespace

uint32_t TXiRelationStageProfesseur::ChercherRelation(uint32_t ANumeroStage, uint32_t ANumeroProfesseur) {
    TypeRelationStageProfesseur cle;
    cle.NumeroStage = ANumeroStage;
    cle.NumeroProfesseur = ANumeroProfesseur;
    return FIndexNumeroStageNumeroProfesseur->ChercherPremier(cle);
}

bool TXiRelationStageProfesseur::EstProfesseurDuStage(uint32_t ANumeroStage, uint32_t ANumeroProfesseur) {
    return ChercherRelation(ANumeroStage, ANumeroProfesseur) != 0;
}

void TXiRelationStageProfesseur::GetAppreciation(uint32_t ANumeroStage, uint32_t ANumeroProfesseur,
                                                 QString& AAppreciation) {
    const TypeRelationStageProfesseur* r = Contenu(ChercherRelation(ANumeroStage, ANumeroProfesseur));
    AAppreciation = r ? r->Appreciation : QString();
}

TCardinalDynArray TXiRelationStageProfesseur::GetNumerosRelationsDuStage(uint32_t ANumeroStage) {
    TypeRelationStageProfesseur cle;
    cle.NumeroStage = ANumeroStage;
    return FIndexNumeroStageOrdreHierarchique->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationStageProfesseur::GetNumerosRelationsDuProfesseur(uint32_t ANumeroProfesseur) {
    TypeRelationStageProfesseur cle;
    cle.NumeroProfesseur = ANumeroProfesseur;
    return FIndexNumeroProfesseurNumeroStage->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationStageProfesseur::GetNumerosProfesseursDuStage(uint32_t ANumeroStage) {
    return Champ(*this, GetNumerosRelationsDuStage(ANumeroStage), &TypeRelationStageProfesseur::NumeroProfesseur);
}

TCardinalDynArray TXiRelationStageProfesseur::GetNumerosProfesseursDuStageParProfesseur(uint32_t ANumeroStage) {
    TypeRelationStageProfesseur cle;
    cle.NumeroStage = ANumeroStage;
    return Champ(*this, FIndexNumeroStageNumeroProfesseur->ChercherNumeros(cle, 1),
                 &TypeRelationStageProfesseur::NumeroProfesseur);
}

TCardinalDynArray TXiRelationStageProfesseur::GetNumerosStagesDuProfesseur(uint32_t ANumeroProfesseur) {
    return Champ(*this, GetNumerosRelationsDuProfesseur(ANumeroProfesseur), &TypeRelationStageProfesseur::NumeroStage);
}

void TXiRelationStageProfesseur::Suivant(const TypeEnsembleCardinal& AProfesseurs, uint32_t ANumeroSession,
                                         TypeEnsembleCardinal& ANumeros) {
    ANumeros.Init();
    for (uint32_t p : AProfesseurs) {
        for (uint32_t stage : GetNumerosStagesDuProfesseur(p))
            if (ANumeroSession == 0 || FXiStage->GetNumeroSessionDeStage(stage) == ANumeroSession) {
                ANumeros.Add(p);
                break;
            }
    }
}

void TXiRelationStageProfesseur::GetNumerosProfesseursAvecStage(TypeEnsembleCardinal& ANumeros) {
    TCardinalDynArray reels;
    FXiProfesseur->GetNumerosReelsTriesParNom(reels);
    TypeEnsembleCardinal professeurs;
    professeurs.Add(std::span<const uint32_t>(reels.begin(), reels.size()));
    Suivant(professeurs, 0, ANumeros);
}

uint32_t TXiRelationStageProfesseur::GetNombreProfesseursAvecStage() {
    TypeEnsembleCardinal numeros;
    GetNumerosProfesseursAvecStage(numeros);
    return uint32_t(numeros.Count());
}

void TXiRelationStageProfesseur::GetNumerosProfesseursExtraitsAvecStage(TypeEnsembleCardinal& ANumeros) {
    TypeEnsembleCardinal extraits;
    FXiProfesseur->GetNumerosExtraits(extraits);
    Suivant(extraits, 0, ANumeros);
}

void TXiRelationStageProfesseur::GetNumerosProfesseursDeSession(uint32_t ANumeroSession,
                                                                TypeEnsembleCardinal& ANumeros) {
    if (ANumeroSession == 0)
        return GetNumerosProfesseursAvecStage(ANumeros);
    TCardinalDynArray reels;
    FXiProfesseur->GetNumerosReelsTriesParNom(reels);
    TypeEnsembleCardinal professeurs;
    professeurs.Add(std::span<const uint32_t>(reels.begin(), reels.size()));
    Suivant(professeurs, ANumeroSession, ANumeros);
}

void TXiRelationStageProfesseur::GetNumerosProfesseursExtraitsDeSession(uint32_t ANumeroSession,
                                                                        TypeEnsembleCardinal& ANumeros) {
    if (ANumeroSession == 0)
        return GetNumerosProfesseursAvecStage(ANumeros);
    TypeEnsembleCardinal extraits;
    FXiProfesseur->GetNumerosExtraits(extraits);
    Suivant(extraits, ANumeroSession, ANumeros);
}

uint32_t TXiRelationStageProfesseur::GetNombreProfesseursExtraitsDeSession(uint32_t ANumeroSession) {
    TypeEnsembleCardinal numeros;
    GetNumerosProfesseursExtraitsDeSession(ANumeroSession, numeros);
    return uint32_t(numeros.Count());
}

} // namespace vsm
