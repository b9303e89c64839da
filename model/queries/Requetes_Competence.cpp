#include "model/queries/Requetes_Competence.h"

#include "core/calendar/Type_PlaceEtDuree.h"
#include "core/containers/EnsembleCardinal.h"
#include "model/queries/Requetes_Autorisation.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/queries/Requetes_EquipePedagogique.h"
#include "model/queries/Requetes_Groupe.h"
#include "model/queries/Requetes_ServiceNotation.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Competence.h"
#include "model/tables/TableAmb_ElementPilierDeCompetence.h"
#include "model/tables/TableAmb_EvaluationHistorique.h"
#include "model/tables/TableAmb_InfosBrevetEleve.h"
#include "model/tables/TableAmb_MetaMatiere.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_Palier.h"
#include "model/tables/TableAmb_PilierDeCompetence.h"
#include "model/tables/TableAmb_RelationClassePilierDeCompetence.h"
#include "model/tables/TableAmb_RelationElevePilierDeCompetence.h"
#include "model/tables/TableAmb_RelationEvaluationEleve.h"
#include "model/tables/TableAmb_RelationPalierPilierDeCompetence.h"
#include "model/tables/TableAmb_RelationPersonnelRessource.h"
#include "model/tables/TableAmb_Service.h"
#include "model/tables/TableAmb_SousItem.h"

#include <algorithm>

namespace vsm {

namespace {

bool Contient(const TCardinalDynArray& ANumeros, uint32_t ANumero) {
    return std::find(ANumeros.begin(), ANumeros.end(), ANumero) != ANumeros.end();
}

TCardinalDynArray VersTableau(const std::vector<uint32_t>& ANumeros) {
    return TCardinalDynArray(std::span<const uint32_t>(ANumeros.data(), ANumeros.size()));
}

constexpr TypeEnsembleStatut cEnseignementNormal = TypeEnsembleStatut(1u << uint8_t(TypeStatutCours::EnseignementNormal));

} // namespace

TRequetesCompetence::TRequetesCompetence(
    TBaseXi* ABase, TXiPalier* AXiPalier, TXiRelationPersonnelRessource* AXiRelationPersonnelRessource,
    TRequetesEquipePedagogique* ARequetesEquipePedagogique, TRequetesServiceNotation* ARequetesServiceNotation,
    TXiInfosBrevetEleve* AXiInfosBrevetEleve, TRequetesAutorisation* ARequetesAutorisation,
    TXiMetaMatiere* AXiMetaMatiere, TXiService* AXiService, TXiRelationEvaluationEleve* AXiRelationEvaluationEleve,
    TXiEvaluationHistorique* AXiEvaluationHistorique, TXiRelationEvaluationSousItem* AXiRelationEvaluationSousItem,
    TXiEvaluation* AXiEvaluation, TXiRelationElevePilierDeCompetence* AXiRelationElevePilierDeCompetence,
    TXiRelationClassePilierDeCompetence* AXiRelationClassePilierDeCompetence, TRequetesGroupe* ARequetesGroupe,
    TRequetesEleve* ARequetesEleve, TXiNiveau* AXiNiveau, TXiClasse* AXiClasse, TXiSousItem* AXiSousItem,
    TXiCompetence* AXiCompetence, TXiRelationPalierPilierDeCompetence* AXiRelationPalierPilierDeCompetence,
    TXiElementPilierDeCompetence* AXiElementPilierDeCompetence, TXiPilierDeCompetence* AXiPilierDeCompetence)
    : TRequetesXi(ABase), FXiPalier(AXiPalier), FXiRelationPersonnelRessource(AXiRelationPersonnelRessource),
      FRequetesEquipePedagogique(ARequetesEquipePedagogique), FRequetesServiceNotation(ARequetesServiceNotation),
      FXiInfosBrevetEleve(AXiInfosBrevetEleve), FRequetesAutorisation(ARequetesAutorisation),
      FXiMetaMatiere(AXiMetaMatiere), FXiService(AXiService), FXiRelationEvaluationEleve(AXiRelationEvaluationEleve),
      FXiEvaluationHistorique(AXiEvaluationHistorique), FXiRelationEvaluationSousItem(AXiRelationEvaluationSousItem),
      FXiEvaluation(AXiEvaluation), FXiRelationElevePilierDeCompetence(AXiRelationElevePilierDeCompetence),
      FXiRelationClassePilierDeCompetence(AXiRelationClassePilierDeCompetence), FRequetesGroupe(ARequetesGroupe),
      FRequetesEleve(ARequetesEleve), FXiNiveau(AXiNiveau), FXiClasse(AXiClasse), FXiSousItem(AXiSousItem),
      FXiCompetence(AXiCompetence), FXiRelationPalierPilierDeCompetence(AXiRelationPalierPilierDeCompetence),
      FXiElementPilierDeCompetence(AXiElementPilierDeCompetence), FXiPilierDeCompetence(AXiPilierDeCompetence) {}

// -------------------------------------------------------------------------
// Helpers

TCardinalDynArray TRequetesCompetence::CompetencesDePilierDePalier(uint32_t APilier, uint32_t APalier) {
    TCardinalDynArray r;
    if (APilier != 0 && APalier != 0)
        FXiCompetence->ListerParPilierEtPalier(APilier, APalier, r);
    return r;
}

TCardinalDynArray TRequetesCompetence::SousItemsDePilierDePalier(uint32_t APilier, uint32_t APalier) {
    TCardinalDynArray r;
    if (APilier != 0 && APalier != 0)
        FXiSousItem->ListerParPilierEtPalier(APilier, APalier, r);
    return r;
}

bool TRequetesCompetence::ClasseAPilierDePalier(uint32_t AClasse, uint32_t APilier, uint32_t APalier) {
    if (AClasse == 0 || APilier == 0 || APalier == 0)
        return false;
    return FXiRelationClassePilierDeCompetence->ChercherParClassePilierPalier(AClasse, APilier, APalier) != 0;
}

bool TRequetesCompetence::ClasseAPilier(uint32_t AClasse, uint32_t APilier) {
    return AClasse != 0 && APilier != 0 && FXiRelationClassePilierDeCompetence->ExisteClassePilier(AClasse, APilier);
}

TCardinalDynArray TRequetesCompetence::ElevesDeGroupeSurAnnee(uint32_t AGroupe) {
    TCardinalDynArray eleves;
    if (AGroupe != 0)
        FRequetesEleve->GetElevesDeRessourceSurAnnee(TypeGenreRessource::Groupe, AGroupe, GAEV_SansImportance, eleves);
    return eleves;
}

TCardinalDynArray TRequetesCompetence::ClassesDeGroupe(uint32_t AGroupe) {
    TCardinalDynArray classes;
    if (AGroupe != 0)
        FRequetesGroupe->GetClassesDeGroupe(AGroupe, classes);
    return classes;
}

void TRequetesCompetence::AjouterServicesAvecClasse(const TCardinalDynArray& AValidations, bool ASansGroupes,
                                                    TypeEnsembleCardinal& AServices) {
    for (uint32_t n : AValidations) {
        TypeRelationElevePilierDeCompetence validation;
        if (!FXiRelationElevePilierDeCompetence->LireArticleSiExiste(n, validation) || validation.NumeroService == 0)
            continue;
        TypeService service;
        if (!FXiService->LireArticleSiExiste(validation.NumeroService, service) || service.NumeroClasse == 0)
            continue;
        if (ASansGroupes && service.NumeroGroupe != 0)
            continue;
        AServices.Add(validation.NumeroService);
    }
}

bool TRequetesCompetence::EstPrincipalDeClasse(uint32_t AProfesseur, uint32_t AClasse) {
    return FXiClasse->EstProfPrincipal(AClasse, AProfesseur, 0);
}

// -------------------------------------------------------------------------
// Structure of classes and groups

void TRequetesCompetence::GetRelationsPalierPilierDeNiveau(uint32_t ANiveau, TCardinalDynArray& ARelations) {
    ARelations = TCardinalDynArray();
    if (FXiNiveau->EstNiveauCollege(ANiveau))
        FXiRelationPalierPilierDeCompetence->ListerRelationsSocleP3(ARelations);
    else if (FXiNiveau->EstNiveauLycee(ANiveau))
        FXiRelationPalierPilierDeCompetence->ListerRelationsP4(ARelations);
}

void TRequetesCompetence::GetRelationsPalierPilierDeClasse(uint32_t AClasse, TCardinalDynArray& ARelations) {
    TypeEnsembleCardinal relations;
    if (AClasse != 0)
        for (uint32_t n : FXiRelationClassePilierDeCompetence->ListerParClasse(AClasse)) {
            TypeRelationClassePilierDeCompetence r;
            if (!FXiRelationClassePilierDeCompetence->LireArticleSiExiste(n, r))
                continue;
            if (const uint32_t pp = FXiRelationPalierPilierDeCompetence->ChercherParPalierEtPilier(
                    r.NumeroPalier, r.NumeroPilierDeCompetence))
                relations.Add(pp);
        }
    ARelations = relations.GetItems();
}

void TRequetesCompetence::GetRelationsPalierPilierUtiliseesDeClasse(uint32_t AClasse, TCardinalDynArray& ARelations) {
    TCardinalDynArray toutes;
    GetRelationsPalierPilierDeClasse(AClasse, toutes);
    std::vector<uint32_t> utilisees;
    for (uint32_t n : toutes)
        if (RelationPalierPilierUtiliseeDansClasse(n, AClasse))
            utilisees.push_back(n);
    ARelations = VersTableau(utilisees);
}

bool TRequetesCompetence::RelationPalierPilierUtiliseeDansClasse(uint32_t ARelation, uint32_t AClasse) {
    TypeRelationPalierPilierDeCompetence relation;
    if (!FXiRelationPalierPilierDeCompetence->LireArticleSiExiste(ARelation, relation) || AClasse == 0)
        return false;
    TCardinalDynArray eleves;
    FRequetesEleve->GetElevesDeRessourceSurAnnee(TypeGenreRessource::Classe, AClasse, GAEV_SansImportance, eleves);
    for (uint32_t eleve : eleves)
        if (EleveAValidationSurPilierDePalier(relation.NumeroPalier, relation.NumeroPilierDeCompetence, eleve))
            return true;
    return ClasseAEvaluationSurPilierDePalier(relation.NumeroPalier, relation.NumeroPilierDeCompetence, AClasse);
}

bool TRequetesCompetence::ClasseAEvaluationSurPilierDePalier(uint32_t APalier, uint32_t APilier, uint32_t AClasse) {
    if (AClasse == 0 || APilier == 0 || APalier == 0)
        return false;
    const TCardinalDynArray evaluations = FXiEvaluation->ListerParClasse(AClasse);
    if (evaluations.empty())
        return false;
    const TCardinalDynArray sousItems = SousItemsDePilierDePalier(APilier, APalier);
    for (uint32_t e : evaluations)
        for (uint32_t s : sousItems)
            if (FXiRelationEvaluationSousItem->ChercherParEvaluationEtSousItem(tGE_Evaluation, e, s) != 0)
                return true;
    const TCardinalDynArray competences = CompetencesDePilierDePalier(APilier, APalier);
    for (uint32_t e : evaluations)
        for (uint32_t c : competences)
            if (FXiRelationEvaluationSousItem->ChercherParEvaluationEtCompetence(tGE_Evaluation, e, c) != 0)
                return true;
    return false;
}

bool TRequetesCompetence::EleveAValidationSurPilierDePalier(uint32_t APalier, uint32_t APilier, uint32_t AEleve) {
    if (AEleve == 0 || APilier == 0 || APalier == 0)
        return false;
    TXiClientServeur_* const exclues[] = {FXiInfosBrevetEleve};
    for (uint32_t n : FXiRelationElevePilierDeCompetence->ListerParElevePilierPalier(AEleve, APilier, APalier)) {
        TypeRelationElevePilierDeCompetence validation;
        if (!FXiRelationElevePilierDeCompetence->LireArticleSiExiste(n, validation))
            continue;
        if (validation.NumeroNiveauDAcquisition != 0 || !validation.Observation.isEmpty())
            return true;
        if (FXiRelationElevePilierDeCompetence->EstReferenceHorsTables(n, exclues))
            return true;
    }
    return false;
}

bool TRequetesCompetence::GroupeAPilierDePalier(uint32_t AGroupe, uint32_t APilier, uint32_t APalier) {
    for (uint32_t classe : ClassesDeGroupe(AGroupe))
        if (ClasseAPilierDePalier(classe, APilier, APalier))
            return true;
    return false;
}

void TRequetesCompetence::GetRelationsClassePilierDeGroupe(uint32_t AGroupe, uint32_t APilier,
                                                           TCardinalDynArray& ARelations) {
    std::vector<uint32_t> relations;
    if (APilier != 0)
        for (uint32_t classe : ClassesDeGroupe(AGroupe))
            for (uint32_t n : FXiRelationClassePilierDeCompetence->ListerParClasseEtPilier(classe, APilier))
                relations.push_back(n);
    ARelations = VersTableau(relations);
}

void TRequetesCompetence::GetPaliersDePilierDeGroupe(uint32_t AGroupe, uint32_t APilier, TCardinalDynArray& APaliers) {
    TCardinalDynArray relations;
    GetRelationsClassePilierDeGroupe(AGroupe, APilier, relations);
    TypeEnsembleCardinal paliers;
    for (uint32_t n : relations) {
        TypeRelationClassePilierDeCompetence r;
        FXiRelationClassePilierDeCompetence->LireArticle(n, r);
        paliers.Add(r.NumeroPalier);
    }
    APaliers = paliers.GetItems();
}

bool TRequetesCompetence::GroupeAPilier(uint32_t AGroupe, uint32_t APilier) {
    TCardinalDynArray relations;
    GetRelationsClassePilierDeGroupe(AGroupe, APilier, relations);
    return !relations.empty();
}

void TRequetesCompetence::GetToutesRelationsClassePilierDeGroupe(uint32_t AGroupe, TCardinalDynArray& ARelations) {
    std::vector<uint32_t> relations;
    for (uint32_t classe : ClassesDeGroupe(AGroupe))
        for (uint32_t n : FXiRelationClassePilierDeCompetence->ListerParClasse(classe))
            relations.push_back(n);
    ARelations = VersTableau(relations);
}

void TRequetesCompetence::GetPiliersDeGroupe(uint32_t AGroupe, TCardinalDynArray& APiliers) {
    std::vector<uint32_t> piliers;
    for (uint32_t classe : ClassesDeGroupe(AGroupe))
        for (uint32_t p : FXiRelationClassePilierDeCompetence->ListerPiliersDeClasse(classe))
            if (std::find(piliers.begin(), piliers.end(), p) == piliers.end())
                piliers.push_back(p);
    APiliers = VersTableau(piliers);
}

void TRequetesCompetence::GetPiliersDePalierAttribues(uint32_t APalier, TCardinalDynArray& APiliers) {
    std::vector<uint32_t> attribues;
    if (APalier != 0) {
        TCardinalDynArray piliers;
        FXiRelationPalierPilierDeCompetence->ListerPiliersDePalierParOrdre(APalier, piliers);
        for (uint32_t p : piliers)
            if (!FXiRelationClassePilierDeCompetence->ListerClassesDePilierEtPalier(p, APalier).empty())
                attribues.push_back(p);
    }
    APiliers = VersTableau(attribues);
}

void TRequetesCompetence::GetSousItemsDeRelationPalierPilier(uint32_t ARelation, TCardinalDynArray& ASousItems) {
    ASousItems = TCardinalDynArray();
    TypeRelationPalierPilierDeCompetence relation;
    if (FXiRelationPalierPilierDeCompetence->LireArticleSiExiste(ARelation, relation))
        ASousItems = SousItemsDePilierDePalier(relation.NumeroPilierDeCompetence, relation.NumeroPalier);
}

bool TRequetesCompetence::EstPilierMathDuPalierP2(uint32_t APalier, uint32_t APilier) {
    // A missing "MATH" pillar must not make pillar 0 look like it.
    return APilier != 0 && FXiPalier->EstPalierP2(APalier) && APilier == FXiPilierDeCompetence->GetNumeroPilierMath();
}

// -------------------------------------------------------------------------
// Students and services

void TRequetesCompetence::GetElevesDeClasseAvecPilierDePalier(uint32_t AClasse, uint32_t APilier, uint32_t APalier,
                                                              TCardinalDynArray& AEleves) {
    TypeEnsembleCardinal eleves;
    if (ClasseAPilierDePalier(AClasse, APilier, APalier)) {
        TCardinalDynArray liste;
        FRequetesEleve->GetElevesDeClasseSurAnnee(AClasse, liste);
        eleves.Add(std::span<const uint32_t>(liste.begin(), liste.size()));
    }
    AEleves = eleves.GetItems();
}

void TRequetesCompetence::GetElevesDeGroupeAvecPilierDePalier(uint32_t AGroupe, uint32_t APilier, uint32_t APalier,
                                                              TCardinalDynArray& AEleves) {
    TypeEnsembleCardinal eleves;
    for (uint32_t eleve : ElevesDeGroupeSurAnnee(AGroupe))
        if (ClasseAPilierDePalier(FRequetesEleve->GetClasseDEleveSurAnnee(eleve), APilier, APalier))
            eleves.Add(eleve);
    AEleves = eleves.GetItems();
}

void TRequetesCompetence::GetElevesDeGroupeAvecPilier(uint32_t AGroupe, uint32_t APilier, TCardinalDynArray& AEleves) {
    TypeEnsembleCardinal eleves;
    for (uint32_t eleve : ElevesDeGroupeSurAnnee(AGroupe))
        if (ClasseAPilier(FRequetesEleve->GetClasseDEleveSurAnnee(eleve), APilier))
            eleves.Add(eleve);
    AEleves = eleves.GetItems();
}

void TRequetesCompetence::GetServicesLVEDeClasse(uint32_t AClasse, uint32_t APalier, bool ASansGroupes,
                                                 TCardinalDynArray& AServices) {
    TypeEnsembleCardinal services;
    const uint32_t lve = FXiPilierDeCompetence->GetNumeroPilierLVE();
    if (AClasse != 0 && lve != 0 && APalier != 0) {
        TCardinalDynArray eleves;
        FRequetesEleve->GetElevesDeClasseSurAnnee(AClasse, eleves);
        for (uint32_t eleve : eleves)
            AjouterServicesAvecClasse(
                FXiRelationElevePilierDeCompetence->ListerParElevePilierPalier(eleve, lve, APalier), ASansGroupes,
                services);
    }
    AServices = services.GetItems();
}

void TRequetesCompetence::GetServicesDesValidationsDeClasse(uint32_t AClasse, TCardinalDynArray& AServices) {
    TypeEnsembleCardinal services;
    if (AClasse != 0) {
        TCardinalDynArray eleves;
        FRequetesEleve->GetElevesDeRessourceSurAnnee(TypeGenreRessource::Classe, AClasse, GAEV_SansImportance, eleves);
        for (uint32_t eleve : eleves)
            AjouterServicesAvecClasse(FXiRelationElevePilierDeCompetence->ListerParEleve(eleve), false, services);
    }
    AServices = services.GetItems();
}

void TRequetesCompetence::GetServicesDesValidationsLVEDeGroupe(uint32_t AGroupe, TCardinalDynArray& AServices) {
    TypeEnsembleCardinal services;
    const uint32_t lve = FXiPilierDeCompetence->GetNumeroPilierLVE();
    if (lve != 0) {
        TCardinalDynArray eleves;
        GetElevesDeGroupeAvecPilier(AGroupe, lve, eleves);
        for (uint32_t eleve : eleves)
            AjouterServicesAvecClasse(FXiRelationElevePilierDeCompetence->ListerParEleve(eleve), false, services);
    }
    AServices = services.GetItems();
}

// -------------------------------------------------------------------------
// Evaluations

void TRequetesCompetence::GetEvaluationsDeServiceSurPalier(uint32_t AService, uint32_t APalier,
                                                           TCardinalDynArray& AEvaluations) {
    std::vector<uint32_t> evaluations;
    if (AService != 0 && APalier != 0)
        for (uint32_t e : FXiEvaluation->ListerParService(AService))
            if (FXiRelationEvaluationSousItem->EvaluationConcernePalier(tGE_Evaluation, e, APalier))
                evaluations.push_back(e);
    AEvaluations = VersTableau(evaluations);
}

void TRequetesCompetence::GetEvaluationsDIndividuSurRessourceEtPalier(uint32_t AIndividu,
                                                                      TypeGenreIndividu AGenreIndividu,
                                                                      uint32_t ARessource,
                                                                      TypeGenreRessource AGenreRessource,
                                                                      uint32_t APalier,
                                                                      TCardinalDynArray& AEvaluations) {
    std::vector<uint32_t> evaluations;
    if (AIndividu != 0 && APalier != 0)
        for (uint32_t e : FXiEvaluation->ListerParIndividu(AIndividu, AGenreIndividu)) {
            TypeEvaluation evaluation;
            if (!FXiEvaluation->LireArticleSiExiste(e, evaluation))
                continue;
            if (evaluation.GenreRessource != AGenreRessource || evaluation.NumeroRessource != ARessource)
                continue;
            if (FXiRelationEvaluationSousItem->EvaluationConcernePalier(tGE_Evaluation, e, APalier))
                evaluations.push_back(e);
        }
    AEvaluations = VersTableau(evaluations);
}

void TRequetesCompetence::GetEvaluationsSansItem(TypeGenreEvaluation AGenre, std::span<const uint32_t> AEvaluations,
                                                 TCardinalDynArray& AResultat) {
    std::vector<uint32_t> sansItem;
    for (uint32_t e : AEvaluations)
        if (FXiRelationEvaluationSousItem->ListerParEvaluation(e, AGenre).empty())
            sansItem.push_back(e);
    AResultat = VersTableau(sansItem);
}

bool TRequetesCompetence::EvaluationPorteSurPilierPersonnalise(TypeGenreEvaluation AGenre, uint32_t AEvaluation,
                                                               uint32_t APalier) {
    if (AEvaluation == 0 || APalier == 0)
        return false;
    for (uint32_t item : FXiRelationEvaluationSousItem->ListerParEvaluation(AEvaluation, AGenre))
        if (FXiRelationEvaluationSousItem->NumeroPalier(item) == APalier &&
            FXiPilierDeCompetence->EstPersonnalise(FXiRelationEvaluationSousItem->NumeroPilier(item)))
            return true;
    return false;
}

bool TRequetesCompetence::EstEvaluationDePersonnel(TypeGenreEvaluation AGenre, uint32_t AEvaluation) {
    if (AGenre == tGE_EvaluationHistorique) {
        TypeEvaluationHistorique evaluation;
        if (!FXiEvaluationHistorique->LireArticleSiExiste(AEvaluation, evaluation))
            return false;
        return evaluation.GenreIndividu == tGI_Personnel || evaluation.GenreIndividu == tGI_PersonnelHistorique;
    }
    TypeEvaluation evaluation;
    return FXiEvaluation->LireArticleSiExiste(AEvaluation, evaluation) && evaluation.GenreIndividu == tGI_Personnel;
}

bool TRequetesCompetence::EvaluationConcerneClasseOuGroupe(TypeGenreEvaluation AGenre, uint32_t AEvaluation,
                                                           TypeGenreRessource AGenreRessource, uint32_t ARessource) {
    if (AEvaluation == 0 || ARessource == 0)
        return false;
    uint32_t auteur = 0;
    if (AGenre == tGE_EvaluationHistorique) {
        TypeEvaluationHistorique evaluation;
        FXiEvaluationHistorique->LireArticleSiExiste(AEvaluation, evaluation);
        auteur = evaluation.NumeroIndividu;
    } else {
        TypeEvaluation evaluation;
        FXiEvaluation->LireArticleSiExiste(AEvaluation, evaluation);
        auteur = evaluation.NumeroIndividu;
    }
    const TCardinalDynArray piliers = FXiRelationEvaluationSousItem->ListerPiliersDEvaluation(AGenre, AEvaluation);
    const uint32_t palier = FXiRelationEvaluationSousItem->PalierDEvaluation(AGenre, AEvaluation);
    const bool dePersonnel = EstEvaluationDePersonnel(AGenre, AEvaluation);
    if (AGenreRessource == TypeGenreRessource::Classe) {
        if (dePersonnel &&
            FXiRelationPersonnelRessource->GetNumeroRelation(auteur, TypeGenreRessource::Classe, ARessource) == 0)
            return false;
        for (uint32_t p : piliers)
            if (ClasseAPilierDePalier(ARessource, p, palier))
                return true;
        return false;
    }
    if (dePersonnel && !FRequetesGroupe->EstPersonnelDeGroupe(auteur, ARessource))
        return false;
    for (uint32_t p : piliers)
        if (GroupeAPilierDePalier(ARessource, p, palier))
            return true;
    return false;
}

void TRequetesCompetence::ClasseEtGroupeDEvaluation(const TypeEvaluation& AEvaluation, uint32_t& AClasse,
                                                    uint32_t& AGroupe) {
    AClasse = 0;
    AGroupe = 0;
    if (AEvaluation.GenreIndividu == tGI_Personnel) {
        if (AEvaluation.GenreRessource == TypeGenreRessource::Classe)
            AClasse = AEvaluation.NumeroRessource;
        else if (AEvaluation.GenreRessource == TypeGenreRessource::Groupe)
            AGroupe = AEvaluation.NumeroRessource;
    } else if (AEvaluation.GenreIndividu == tGI_Professeur) {
        TypeService service;
        FXiService->LireArticleSiExiste(AEvaluation.NumeroService, service);
        AClasse = service.NumeroClasse;
        AGroupe = service.NumeroGroupe;
    }
}

bool TRequetesCompetence::EvaluationConcerneRessource(uint32_t AEvaluation, uint32_t AService,
                                                      TypeGenreRessource AGenreRessource, uint32_t ARessource,
                                                      bool AAvecGroupesDeClasse) {
    TypeEvaluation evaluation;
    if (!FXiEvaluation->LireArticleSiExiste(AEvaluation, evaluation))
        return false;
    if (AService != 0 && AService != evaluation.NumeroService)
        return false;
    if (ARessource == 0)
        return false;
    uint32_t classe = 0;
    uint32_t groupe = 0;
    ClasseEtGroupeDEvaluation(evaluation, classe, groupe);
    if (AGenreRessource == TypeGenreRessource::Classe) {
        if (ARessource == classe)
            return true;
        if (AAvecGroupesDeClasse && groupe != 0) {
            TCardinalDynArray groupes;
            FRequetesGroupe->GetGroupesDeClasse(ARessource, groupes);
            return Contient(groupes, groupe);
        }
        return false;
    }
    return AGenreRessource == TypeGenreRessource::Groupe && ARessource == groupe;
}

bool TRequetesCompetence::EleveConcerneParEvaluation(uint32_t AEvaluation, uint32_t AEleve) {
    TypeEvaluation evaluation;
    if (AEleve == 0 || !FXiEvaluation->LireArticleSiExiste(AEvaluation, evaluation))
        return false;
    uint32_t classe = 0;
    uint32_t groupe = 0;
    ClasseEtGroupeDEvaluation(evaluation, classe, groupe);
    if (classe != 0)
        return FRequetesEleve->EstEleveDeClasseALaDate(AEleve, classe, evaluation.DateValidation);
    if (groupe != 0) {
        TCardinalDynArray groupes;
        FRequetesEleve->GetGroupesDEleveALaDate(AEleve, GAEV_SansImportance, evaluation.DateValidation, groupes);
        return Contient(groupes, groupe);
    }
    return false;
}

void TRequetesCompetence::EvaluationsDItemsPourRessource(const TCardinalDynArray& AItems, uint32_t AService,
                                                         TypeGenreRessource AGenreRessource, uint32_t ARessource,
                                                         bool AAvecGroupesDeClasse, TCardinalDynArray& AEvaluations) {
    TypeEnsembleCardinal evaluations;
    for (uint32_t item : AItems) {
        TypeGenreEvaluation genre = tGE_Evaluation;
        uint32_t e = 0;
        if (!FXiRelationEvaluationSousItem->GetEvaluation(item, genre, e) || genre == tGE_EvaluationHistorique)
            continue;
        if (EvaluationConcerneRessource(e, AService, AGenreRessource, ARessource, AAvecGroupesDeClasse))
            evaluations.Add(e);
    }
    AEvaluations = evaluations.GetItems();
}

void TRequetesCompetence::GetEvaluationsDeSousItemPourRessource(uint32_t ASousItem, uint32_t AService,
                                                                TypeGenreRessource AGenreRessource,
                                                                uint32_t ARessource, bool AAvecGroupesDeClasse,
                                                                TCardinalDynArray& AEvaluations) {
    const TCardinalDynArray items =
        ASousItem == 0 ? TCardinalDynArray() : FXiRelationEvaluationSousItem->ListerParSousItem(ASousItem);
    EvaluationsDItemsPourRessource(items, AService, AGenreRessource, ARessource, AAvecGroupesDeClasse, AEvaluations);
}

void TRequetesCompetence::GetEvaluationsDeCompetencePourRessource(uint32_t ACompetence, uint32_t AService,
                                                                  TypeGenreRessource AGenreRessource,
                                                                  uint32_t ARessource, bool AAvecGroupesDeClasse,
                                                                  TCardinalDynArray& AEvaluations) {
    const TCardinalDynArray items =
        ACompetence == 0 ? TCardinalDynArray() : FXiRelationEvaluationSousItem->ListerParCompetence(ACompetence);
    EvaluationsDItemsPourRessource(items, AService, AGenreRessource, ARessource, AAvecGroupesDeClasse, AEvaluations);
}

void TRequetesCompetence::GetClassesEvalueesParRelationHistorique(uint32_t ARelation, uint32_t APilier,
                                                                  uint32_t APalier, TCardinalDynArray& AClasses) {
    TypeEnsembleCardinal classes;
    TypeRelationEvaluationSousItem relation;
    if (FXiRelationEvaluationSousItem->LireArticleSiExiste(ARelation, relation) &&
        relation.GenreEvaluation == tGE_EvaluationHistorique)
        for (uint32_t eleve : FXiRelationEvaluationEleve->ListerElevesDeItem(ARelation)) {
            TCardinalDynArray classesDEleve;
            FRequetesEleve->GetClassesDEleveSurAnnee(eleve, classesDEleve);
            for (uint32_t classe : classesDEleve)
                if (ClasseAPilierDePalier(classe, APilier, APalier))
                    classes.Add(classe);
        }
    AClasses = classes.GetItems();
}

void TRequetesCompetence::HistoriqueDeClasseSurPilier(uint32_t AClasse, uint32_t APilier, uint32_t APalier,
                                                      TypeEnsembleCardinal& ARelations,
                                                      TypeEnsembleCardinal& AResultats) {
    TCardinalDynArray liste;
    GetElevesDeClasseAvecPilierDePalier(AClasse, APilier, APalier, liste);
    if (liste.empty())
        return;
    TypeEnsembleCardinal eleves;
    eleves.Add(std::span<const uint32_t>(liste.begin(), liste.size()));
    const TCardinalDynArray sousItems = SousItemsDePilierDePalier(APilier, APalier);
    const TCardinalDynArray competences = CompetencesDePilierDePalier(APilier, APalier);
    TypeEnsembleCardinal parSousItems;
    const TCardinalDynArray r1 = FXiRelationEvaluationSousItem->ListerParSousItemsEtGenre(
        tGE_EvaluationHistorique, std::span<const uint32_t>(sousItems.begin(), sousItems.size()));
    parSousItems.Add(std::span<const uint32_t>(r1.begin(), r1.size()));
    std::vector<uint32_t> relations(parSousItems.GetItems().begin(), parSousItems.GetItems().end());
    for (uint32_t r : FXiRelationEvaluationSousItem->ListerParCompetencesEtGenre(
             tGE_EvaluationHistorique, std::span<const uint32_t>(competences.begin(), competences.size())))
        relations.push_back(r);
    for (uint32_t relation : relations)
        for (uint32_t resultat : FXiRelationEvaluationEleve->ListerParItem(relation)) {
            TypeRelationEvaluationEleve r;
            if (FXiRelationEvaluationEleve->LireArticleSiExiste(resultat, r) && eleves.Contains(r.NumeroEleve)) {
                AResultats.Add(resultat);
                ARelations.Add(relation);
            }
        }
}

void TRequetesCompetence::GetResultatsHistoriquesDeClasseSurPilier(uint32_t AClasse, uint32_t APilier,
                                                                   uint32_t APalier, TCardinalDynArray& AResultats) {
    TypeEnsembleCardinal relations;
    TypeEnsembleCardinal resultats;
    HistoriqueDeClasseSurPilier(AClasse, APilier, APalier, relations, resultats);
    AResultats = resultats.GetItems();
}

void TRequetesCompetence::GetRelationsHistoriquesDeClasseSurPilier(uint32_t AClasse, uint32_t APilier,
                                                                   uint32_t APalier, TCardinalDynArray& ARelations) {
    TypeEnsembleCardinal relations;
    TypeEnsembleCardinal resultats;
    HistoriqueDeClasseSurPilier(AClasse, APilier, APalier, relations, resultats);
    ARelations = relations.GetItems();
}

// -------------------------------------------------------------------------
// Presence tests for display

bool TRequetesCompetence::ClasseAPilierSaisissable(uint32_t AClasse, uint32_t AProfesseur) {
    if (AClasse == 0)
        return false;
    for (uint32_t p : FXiRelationClassePilierDeCompetence->ListerPiliersDeClasse(AClasse))
        if (AProfesseur == 0 || FRequetesAutorisation->ProfAutorisePilier(AProfesseur, p))
            return true;
    return false;
}

bool TRequetesCompetence::ClassesOntPilierSaisissable(std::span<const uint32_t> AClasses, uint32_t AProfesseur) {
    for (uint32_t classe : AClasses)
        if (ClasseAPilierSaisissable(classe, AProfesseur))
            return true;
    return false;
}

bool TRequetesCompetence::GroupesOntPilierSaisissable(std::span<const uint32_t> AGroupes, uint32_t AProfesseur) {
    for (uint32_t groupe : AGroupes) {
        const TCardinalDynArray classes = ClassesDeGroupe(groupe);
        if (ClassesOntPilierSaisissable(std::span<const uint32_t>(classes.begin(), classes.size()), AProfesseur))
            return true;
    }
    return false;
}

bool TRequetesCompetence::EleveAPilierSaisissable(uint32_t AEleve, uint32_t AProfesseur) {
    if (AEleve == 0)
        return false;
    for (uint32_t p : FXiRelationElevePilierDeCompetence->ListerPiliersDEleve(AEleve))
        if (AProfesseur == 0 || FRequetesAutorisation->ProfAutorisePilier(AProfesseur, p))
            return true;
    return false;
}

bool TRequetesCompetence::ElevesOntPilierSaisissable(std::span<const uint32_t> AEleves, uint32_t AProfesseur) {
    for (uint32_t eleve : AEleves)
        if (EleveAPilierSaisissable(eleve, AProfesseur))
            return true;
    return false;
}

bool TRequetesCompetence::ClassesOntPilierInfCom(std::span<const uint32_t> AClasses, uint32_t AProfesseur) {
    if (AProfesseur != 0 && !FRequetesAutorisation->ProfAutorisePilierInfCom(AProfesseur))
        return false;
    const uint32_t infcom = FXiPilierDeCompetence->GetNumeroPilierInfCom();
    for (uint32_t classe : AClasses)
        if (ClasseAPilier(classe, infcom))
            return true;
    return false;
}

bool TRequetesCompetence::GroupesOntPilierInfCom(std::span<const uint32_t> AGroupes, uint32_t AProfesseur) {
    if (AProfesseur != 0 && !FRequetesAutorisation->ProfAutorisePilierInfCom(AProfesseur))
        return false;
    const uint32_t infcom = FXiPilierDeCompetence->GetNumeroPilierInfCom();
    if (infcom == 0)
        return false;
    for (uint32_t groupe : AGroupes) {
        TCardinalDynArray piliers;
        GetPiliersDeGroupe(groupe, piliers);
        if (Contient(piliers, infcom))
            return true;
    }
    return false;
}

bool TRequetesCompetence::ElevesOntPilierInfCom(std::span<const uint32_t> AEleves, uint32_t AProfesseur) {
    if (AProfesseur != 0 && !FRequetesAutorisation->ProfAutorisePilierInfCom(AProfesseur))
        return false;
    const uint32_t infcom = FXiPilierDeCompetence->GetNumeroPilierInfCom();
    if (infcom == 0)
        return false;
    for (uint32_t eleve : AEleves)
        if (eleve != 0 && !FXiRelationElevePilierDeCompetence->ListerParEleveEtPilier(eleve, infcom).empty())
            return true;
    return false;
}

bool TRequetesCompetence::EleveAPilierPersonnalise(uint32_t AEleve, uint32_t AProfesseur) {
    if (AEleve == 0)
        return false;
    bool personnalise = false;
    for (uint32_t p : FXiRelationElevePilierDeCompetence->ListerPiliersDEleve(AEleve))
        if (FXiPilierDeCompetence->EstPersonnalise(p)) {
            personnalise = true;
            break;
        }
    return personnalise && (AProfesseur == 0 || FRequetesAutorisation->ProfAutorisePiliersPersonnalises(AProfesseur));
}

bool TRequetesCompetence::EleveAPilier(uint32_t AEleve, uint32_t AProfesseur, TypeGenreIndividu AGenreIndividu,
                                       uint32_t APilier) {
    if (AEleve == 0 || APilier == 0)
        return false;
    if (FXiRelationElevePilierDeCompetence->ListerParEleveEtPilier(AEleve, APilier).empty())
        return false;
    if (AGenreIndividu == tGI_Professeur && AProfesseur != 0)
        return FRequetesAutorisation->ProfAutorisePilier(AProfesseur, APilier);
    return true;
}

bool TRequetesCompetence::PilierDeClasseSaisissable(uint32_t AClasse, uint32_t AProfesseur, uint32_t APilier) {
    if (!ClasseAPilier(AClasse, APilier))
        return false;
    if (AProfesseur == 0)
        return true;
    TCardinalDynArray equipe;
    FRequetesEquipePedagogique->GetProfesseursDeClasse(AClasse, true, true, cEnseignementNormal, equipe);
    return Contient(equipe, AProfesseur) && FRequetesAutorisation->ProfAutorisePilier(AProfesseur, APilier);
}

bool TRequetesCompetence::PilierDeGroupeSaisissable(uint32_t AGroupe, uint32_t AProfesseur, uint32_t APilier) {
    if (APilier == 0)
        return false;
    TCardinalDynArray piliers;
    GetPiliersDeGroupe(AGroupe, piliers);
    if (!Contient(piliers, APilier))
        return false;
    if (AProfesseur == 0)
        return true;
    TCardinalDynArray equipe;
    FRequetesEquipePedagogique->GetProfesseursDeGroupe(AGroupe, cEnseignementNormal, equipe);
    return Contient(equipe, AProfesseur) && FRequetesAutorisation->ProfAutorisePilier(AProfesseur, APilier);
}

// -------------------------------------------------------------------------
// Edit rights

bool TRequetesCompetence::ProfPeutSaisirEvaluationDuService(uint32_t AProfesseur, uint32_t APilier,
                                                            uint32_t AService) {
    if (AProfesseur == 0 || APilier == 0 || AService == 0)
        return false;
    return FRequetesAutorisation->ProfAutorisePilier(AProfesseur, APilier) &&
           FRequetesAutorisation->ProfAutoriseSaisieEvaluations(AProfesseur) &&
           FXiService->EstProfesseurDuService(AService, AProfesseur);
}

bool TRequetesCompetence::ProfPeutValiderPilierDansClasse(uint32_t AProfesseur, uint32_t APilier, uint32_t AClasse) {
    if (AProfesseur == 0 || APilier == 0 || AClasse == 0)
        return false;
    return FRequetesAutorisation->ProfAutorisePilier(AProfesseur, APilier) &&
           (EstPrincipalDeClasse(AProfesseur, AClasse) ||
            FRequetesAutorisation->ProfAutoriseValidationPilier(AProfesseur));
}

bool TRequetesCompetence::ProfPeutSaisirCompetencesDansClasse(uint32_t AProfesseur, uint32_t APilier,
                                                              uint32_t AClasse) {
    if (AProfesseur == 0 || APilier == 0 || AClasse == 0)
        return false;
    return FRequetesAutorisation->ProfAutorisePilier(AProfesseur, APilier) &&
           (EstPrincipalDeClasse(AProfesseur, AClasse) ||
            FRequetesAutorisation->ProfAutoriseSaisieCompetences(AProfesseur));
}

bool TRequetesCompetence::ProfPeutValiderPalierDansClasse(uint32_t AProfesseur, uint32_t AClasse) {
    if (AProfesseur == 0 || AClasse == 0)
        return false;
    return EstPrincipalDeClasse(AProfesseur, AClasse) || FRequetesAutorisation->ProfAutoriseValidationPalier(AProfesseur);
}

bool TRequetesCompetence::ProfSuitEleve(uint32_t AProfesseur, uint32_t AEleve) {
    if (AProfesseur == 0 || AEleve == 0)
        return false;
    if (FRequetesServiceNotation->EstProfesseurDEleve(AEleve, AProfesseur))
        return true;
    const uint32_t classe = FRequetesEleve->GetClasseDEleveSurAnnee(AEleve);
    return classe != 0 && EstPrincipalDeClasse(AProfesseur, classe);
}

bool TRequetesCompetence::PersonnelPeutSaisirEvaluation(uint32_t APersonnel, uint32_t AEvaluation, uint32_t APilier) {
    if (APersonnel == 0 || AEvaluation == 0 || APilier == 0)
        return false;
    return FRequetesAutorisation->PersonnelAutorisePilier(APersonnel, APilier) &&
           FRequetesAutorisation->PersonnelAutoriseSaisieEvaluations(APersonnel) &&
           FXiEvaluation->EstAuteur(AEvaluation, tGI_Personnel, APersonnel);
}

bool TRequetesCompetence::PersonnelPeutValiderPilier(uint32_t APersonnel, uint32_t APilier) {
    if (APersonnel == 0 || APilier == 0)
        return false;
    return FRequetesAutorisation->PersonnelAutorisePilier(APersonnel, APilier) &&
           FRequetesAutorisation->PersonnelAutoriseValidationPilier(APersonnel);
}

} // namespace vsm
