#pragma once
// Questions about the competence framework of a base and about who may work
// on it: the pillars and levels a class or a group holds, the students and
// services concerned, the evaluations of a class, a group, a service or an
// author, and whether a teacher or a staff member may enter or validate.
//
// Membership in a class or a group is taken over the whole school year,
// except for EleveConcerneParEvaluation, which uses the evaluation's date.
// Unknown or 0 arguments give empty lists and false; nothing here raises for them.

#include "core/calendar/Type_GenreRessource.h"
#include "core/containers/DynArray.h"
#include "core/containers/EnsembleCardinal.h"
#include "model/tables/TableAmb_Evaluation.h"
#include "model/tables/TableAmb_RelationEvaluationSousItem.h"
#include "store/xi/BaseXi.h"

#include <span>

namespace vsm {

class TRequetesAutorisation;
class TRequetesEleve;
class TRequetesEquipePedagogique;
class TRequetesGroupe;
class TRequetesServiceNotation;
class TXiClasse;
class TXiCompetence;
class TXiElementPilierDeCompetence;
class TXiEvaluationHistorique;
class TXiInfosBrevetEleve;
class TXiMetaMatiere;
class TXiNiveau;
class TXiPalier;
class TXiPilierDeCompetence;
class TXiRelationClassePilierDeCompetence;
class TXiRelationElevePilierDeCompetence;
class TXiRelationEvaluationEleve;
class TXiRelationPalierPilierDeCompetence;
class TXiRelationPersonnelRessource;
class TXiService;
class TXiSousItem;

class TRequetesCompetence : public TRequetesXi {
public:
    TRequetesCompetence(TBaseXi* ABase, TXiPalier* AXiPalier, TXiRelationPersonnelRessource* AXiRelationPersonnelRessource,
                        TRequetesEquipePedagogique* ARequetesEquipePedagogique,
                        TRequetesServiceNotation* ARequetesServiceNotation, TXiInfosBrevetEleve* AXiInfosBrevetEleve,
                        TRequetesAutorisation* ARequetesAutorisation, TXiMetaMatiere* AXiMetaMatiere,
                        TXiService* AXiService, TXiRelationEvaluationEleve* AXiRelationEvaluationEleve,
                        TXiEvaluationHistorique* AXiEvaluationHistorique,
                        TXiRelationEvaluationSousItem* AXiRelationEvaluationSousItem, TXiEvaluation* AXiEvaluation,
                        TXiRelationElevePilierDeCompetence* AXiRelationElevePilierDeCompetence,
                        TXiRelationClassePilierDeCompetence* AXiRelationClassePilierDeCompetence,
                        TRequetesGroupe* ARequetesGroupe, TRequetesEleve* ARequetesEleve, TXiNiveau* AXiNiveau,
                        TXiClasse* AXiClasse, TXiSousItem* AXiSousItem, TXiCompetence* AXiCompetence,
                        TXiRelationPalierPilierDeCompetence* AXiRelationPalierPilierDeCompetence,
                        TXiElementPilierDeCompetence* AXiElementPilierDeCompetence,
                        TXiPilierDeCompetence* AXiPilierDeCompetence);

    // ---------------------------------------------------------------------
    // Structure of classes and groups

    // The level/pillar relations a class of that school level gets by default:
    // the national pillars at "P3" for the collège levels; ("P4", "INFCOM"),
    // ("P4", "LVE-A2") and ("P5", "LVE-A2") for the lycée levels; none otherwise.
    void GetRelationsPalierPilierDeNiveau(uint32_t ANiveau, TCardinalDynArray& ARelations);
    // Ascending.
    void GetRelationsPalierPilierDeClasse(uint32_t AClasse, TCardinalDynArray& ARelations);
    void GetRelationsPalierPilierUtiliseesDeClasse(uint32_t AClasse, TCardinalDynArray& ARelations);
    // A student of the class over the year has a filled-in assessment of the
    // pillar at the level, or an evaluation of the class covers it.
    bool RelationPalierPilierUtiliseeDansClasse(uint32_t ARelation, uint32_t AClasse);
    bool ClasseAEvaluationSurPilierDePalier(uint32_t APalier, uint32_t APilier, uint32_t AClasse);
    // An assessment (any service) with an acquisition level or a remark, or
    // referred to by another article than a national-exam record.
    bool EleveAValidationSurPilierDePalier(uint32_t APalier, uint32_t APilier, uint32_t AEleve);
    bool GroupeAPilierDePalier(uint32_t AGroupe, uint32_t APilier, uint32_t APalier);
    // In the order of the group's classes.
    void GetRelationsClassePilierDeGroupe(uint32_t AGroupe, uint32_t APilier, TCardinalDynArray& ARelations);
    void GetPaliersDePilierDeGroupe(uint32_t AGroupe, uint32_t APilier, TCardinalDynArray& APaliers);
    bool GroupeAPilier(uint32_t AGroupe, uint32_t APilier);
    void GetToutesRelationsClassePilierDeGroupe(uint32_t AGroupe, TCardinalDynArray& ARelations);
    // First seen first, without repeats.
    void GetPiliersDeGroupe(uint32_t AGroupe, TCardinalDynArray& APiliers);
    // In the level's own order, those some class holds at that level.
    void GetPiliersDePalierAttribues(uint32_t APalier, TCardinalDynArray& APiliers);
    void GetSousItemsDeRelationPalierPilier(uint32_t ARelation, TCardinalDynArray& ASousItems);
    bool EstPilierMathDuPalierP2(uint32_t APalier, uint32_t APilier);

    // ---------------------------------------------------------------------
    // Students and services (ascending, without repeats)

    void GetElevesDeClasseAvecPilierDePalier(uint32_t AClasse, uint32_t APilier, uint32_t APalier,
                                             TCardinalDynArray& AEleves);
    void GetElevesDeGroupeAvecPilierDePalier(uint32_t AGroupe, uint32_t APilier, uint32_t APalier,
                                             TCardinalDynArray& AEleves);
    void GetElevesDeGroupeAvecPilier(uint32_t AGroupe, uint32_t APilier, TCardinalDynArray& AEleves);
    void GetServicesLVEDeClasse(uint32_t AClasse, uint32_t APalier, bool ASansGroupes, TCardinalDynArray& AServices);
    void GetServicesDesValidationsDeClasse(uint32_t AClasse, TCardinalDynArray& AServices);
    void GetServicesDesValidationsLVEDeGroupe(uint32_t AGroupe, TCardinalDynArray& AServices);

    // ---------------------------------------------------------------------
    // Evaluations

    // In the order of the service key.
    void GetEvaluationsDeServiceSurPalier(uint32_t AService, uint32_t APalier, TCardinalDynArray& AEvaluations);
    // In the order of the author key.
    void GetEvaluationsDIndividuSurRessourceEtPalier(uint32_t AIndividu, TypeGenreIndividu AGenreIndividu,
                                                     uint32_t ARessource, TypeGenreRessource AGenreRessource,
                                                     uint32_t APalier, TCardinalDynArray& AEvaluations);
    // In the given order.
    void GetEvaluationsSansItem(TypeGenreEvaluation AGenre, std::span<const uint32_t> AEvaluations,
                                TCardinalDynArray& AResultat);
    bool EvaluationPorteSurPilierPersonnalise(TypeGenreEvaluation AGenre, uint32_t AEvaluation, uint32_t APalier);
    bool EstEvaluationDePersonnel(TypeGenreEvaluation AGenre, uint32_t AEvaluation);
    // The evaluation's pillars at the level of its first item, held by the
    // class or group; a staff author must be attached to it.
    bool EvaluationConcerneClasseOuGroupe(TypeGenreEvaluation AGenre, uint32_t AEvaluation,
                                          TypeGenreRessource AGenreRessource, uint32_t ARessource);
    // AService, when not 0, must be the evaluation's service.
    bool EvaluationConcerneRessource(uint32_t AEvaluation, uint32_t AService, TypeGenreRessource AGenreRessource,
                                     uint32_t ARessource, bool AAvecGroupesDeClasse);
    bool EleveConcerneParEvaluation(uint32_t AEvaluation, uint32_t AEleve);
    void GetEvaluationsDeSousItemPourRessource(uint32_t ASousItem, uint32_t AService, TypeGenreRessource AGenreRessource,
                                               uint32_t ARessource, bool AAvecGroupesDeClasse,
                                               TCardinalDynArray& AEvaluations);
    void GetEvaluationsDeCompetencePourRessource(uint32_t ACompetence, uint32_t AService,
                                                 TypeGenreRessource AGenreRessource, uint32_t ARessource,
                                                 bool AAvecGroupesDeClasse, TCardinalDynArray& AEvaluations);
    void GetClassesEvalueesParRelationHistorique(uint32_t ARelation, uint32_t APilier, uint32_t APalier,
                                                 TCardinalDynArray& AClasses);
    void GetResultatsHistoriquesDeClasseSurPilier(uint32_t AClasse, uint32_t APilier, uint32_t APalier,
                                                  TCardinalDynArray& AResultats);
    void GetRelationsHistoriquesDeClasseSurPilier(uint32_t AClasse, uint32_t APilier, uint32_t APalier,
                                                  TCardinalDynArray& ARelations);

    // ---------------------------------------------------------------------
    // Presence tests for display (teacher 0: only that something exists)

    bool ClasseAPilierSaisissable(uint32_t AClasse, uint32_t AProfesseur);
    bool ClassesOntPilierSaisissable(std::span<const uint32_t> AClasses, uint32_t AProfesseur);
    bool GroupesOntPilierSaisissable(std::span<const uint32_t> AGroupes, uint32_t AProfesseur);
    bool EleveAPilierSaisissable(uint32_t AEleve, uint32_t AProfesseur);
    bool ElevesOntPilierSaisissable(std::span<const uint32_t> AEleves, uint32_t AProfesseur);
    bool ClassesOntPilierInfCom(std::span<const uint32_t> AClasses, uint32_t AProfesseur);
    bool GroupesOntPilierInfCom(std::span<const uint32_t> AGroupes, uint32_t AProfesseur);
    bool ElevesOntPilierInfCom(std::span<const uint32_t> AEleves, uint32_t AProfesseur);
    bool EleveAPilierPersonnalise(uint32_t AEleve, uint32_t AProfesseur);
    // The teacher's right is asked only for the kind tGI_Professeur.
    bool EleveAPilier(uint32_t AEleve, uint32_t AProfesseur, TypeGenreIndividu AGenreIndividu, uint32_t APilier);
    bool PilierDeClasseSaisissable(uint32_t AClasse, uint32_t AProfesseur, uint32_t APilier);
    bool PilierDeGroupeSaisissable(uint32_t AGroupe, uint32_t AProfesseur, uint32_t APilier);

    // ---------------------------------------------------------------------
    // Edit rights (false as soon as an argument is 0)

    bool ProfPeutSaisirEvaluationDuService(uint32_t AProfesseur, uint32_t APilier, uint32_t AService);
    bool ProfPeutValiderPilierDansClasse(uint32_t AProfesseur, uint32_t APilier, uint32_t AClasse);
    bool ProfPeutSaisirCompetencesDansClasse(uint32_t AProfesseur, uint32_t APilier, uint32_t AClasse);
    bool ProfPeutValiderPalierDansClasse(uint32_t AProfesseur, uint32_t AClasse);
    bool ProfSuitEleve(uint32_t AProfesseur, uint32_t AEleve);
    bool PersonnelPeutSaisirEvaluation(uint32_t APersonnel, uint32_t AEvaluation, uint32_t APilier);
    bool PersonnelPeutValiderPilier(uint32_t APersonnel, uint32_t APilier);

private:
    // The competences, then the sub-items, of the pillar at the level.
    TCardinalDynArray CompetencesDePilierDePalier(uint32_t APilier, uint32_t APalier);
    TCardinalDynArray SousItemsDePilierDePalier(uint32_t APilier, uint32_t APalier);
    bool ClasseAPilierDePalier(uint32_t AClasse, uint32_t APilier, uint32_t APalier);
    bool ClasseAPilier(uint32_t AClasse, uint32_t APilier);
    TCardinalDynArray ElevesDeGroupeSurAnnee(uint32_t AGroupe);
    TCardinalDynArray ClassesDeGroupe(uint32_t AGroupe);
    // The services having a class among those of the given pillar assessments.
    void AjouterServicesAvecClasse(const TCardinalDynArray& AValidations, bool ASansGroupes,
                                   TypeEnsembleCardinal& AServices);
    bool EstPrincipalDeClasse(uint32_t AProfesseur, uint32_t AClasse);
    // The evaluation's class and group as EvaluationConcerneRessource sees them.
    void ClasseEtGroupeDEvaluation(const TypeEvaluation& AEvaluation, uint32_t& AClasse, uint32_t& AGroupe);
    void EvaluationsDItemsPourRessource(const TCardinalDynArray& AItems, uint32_t AService,
                                        TypeGenreRessource AGenreRessource, uint32_t ARessource,
                                        bool AAvecGroupesDeClasse, TCardinalDynArray& AEvaluations);
    // The historical item relations of the pillar at the level that carry a
    // result of one of the class's students, with those results.
    void HistoriqueDeClasseSurPilier(uint32_t AClasse, uint32_t APilier, uint32_t APalier,
                                     TypeEnsembleCardinal& ARelations, TypeEnsembleCardinal& AResultats);

    TXiPalier* FXiPalier;
    TXiRelationPersonnelRessource* FXiRelationPersonnelRessource;
    TRequetesEquipePedagogique* FRequetesEquipePedagogique;
    TRequetesServiceNotation* FRequetesServiceNotation;
    TXiInfosBrevetEleve* FXiInfosBrevetEleve;
    TRequetesAutorisation* FRequetesAutorisation;
    TXiMetaMatiere* FXiMetaMatiere;
    TXiService* FXiService;
    TXiRelationEvaluationEleve* FXiRelationEvaluationEleve;
    TXiEvaluationHistorique* FXiEvaluationHistorique;
    TXiRelationEvaluationSousItem* FXiRelationEvaluationSousItem;
    TXiEvaluation* FXiEvaluation;
    TXiRelationElevePilierDeCompetence* FXiRelationElevePilierDeCompetence;
    TXiRelationClassePilierDeCompetence* FXiRelationClassePilierDeCompetence;
    TRequetesGroupe* FRequetesGroupe;
    TRequetesEleve* FRequetesEleve;
    TXiNiveau* FXiNiveau;
    TXiClasse* FXiClasse;
    TXiSousItem* FXiSousItem;
    TXiCompetence* FXiCompetence;
    TXiRelationPalierPilierDeCompetence* FXiRelationPalierPilierDeCompetence;
    TXiElementPilierDeCompetence* FXiElementPilierDeCompetence;
    TXiPilierDeCompetence* FXiPilierDeCompetence;
};

} // namespace vsm
