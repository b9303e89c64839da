#pragma once
// Grading services seen from students, assessments and grading periods:
// which services a student has, whether he is concerned by an assessment,
// whether grading is closed for a service in a period, the per-period options
// of a service, its levels and its students.
//
// A service has a class, a group, or both (the share of a group service that
// concerns one class: a part service). A service without class is a group
// service; its per-class parts stand for it wherever a class is needed.
// "Y" is the school year, from its first to its last day.

#include "core/containers/EnsembleCardinal.h"
#include "core/calendar/Type_GenreRessource.h"
#include "model/tables/Type_Arrondi.h"
#include "model/tables/Type_PeriodeDeNotation.h"
#include "store/xi/BaseXi.h"

#include <span>

namespace vsm {

class TParametresAnnee;
class TParametresBrevet;
class TRequetesEleve;
class TRequetesGroupe;
class TXiClasse;
class TXiDevoir;
class TXiEleve;
class TXiExamenScolaire;
class TXiMatiere;
class TXiMetaMatiere;
class TXiNiveau;
class TXiNoteDEleve;
class TXiPeriodeNotation;
class TXiRelationDevoirService;
class TXiRelationEleveService;
class TXiRelationMetaMatiereEleve;
class TXiRelationNiveauMetaMatiere;
class TXiRelationNiveauPeriodeNotation;
class TXiRelationPeriodeNotationClasse;
class TXiRelationPeriodeNotationService;
class TXiRelationProfMetaMatiere;
class TXiService;
class TXiSousMatiere;
struct TypeRelationDevoirService;
struct TypeRelationPeriodeNotationService;

// A choice of grading period: its kind (0 when no period is chosen) and the period.
struct TypePeriodeSelection {
    uint8_t Genre = 0;
    uint32_t Periode = 0;
};

class TRequetesServiceNotation : public TRequetesXi {
public:
    TRequetesServiceNotation(
        TBaseXi* ABase, TXiClasse* AXiClasse, TXiExamenScolaire* AXiExamenScolaire, TXiNiveau* AXiNiveau,
        TXiEleve* AXiEleve, TXiSousMatiere* AXiSousMatiere, TXiNoteDEleve* AXiNoteDEleve,
        TParametresBrevet* AParametresBrevet, TXiMetaMatiere* AXiMetaMatiere,
        TXiRelationMetaMatiereEleve* AXiRelationMetaMatiereEleve,
        TXiRelationNiveauPeriodeNotation* AXiRelationNiveauPeriodeNotation,
        TXiRelationNiveauMetaMatiere* AXiRelationNiveauMetaMatiere,
        TXiRelationProfMetaMatiere* AXiRelationProfMetaMatiere,
        TXiRelationPeriodeNotationClasse* AXiRelationPeriodeNotationClasse,
        TXiRelationPeriodeNotationService* AXiRelationPeriodeNotationService,
        TXiRelationEleveService* AXiRelationEleveService, TXiMatiere* AXiMatiere, TParametresAnnee* AParametresAnnee,
        TRequetesGroupe* ARequetesGroupe, TRequetesEleve* ARequetesEleve,
        TXiRelationDevoirService* AXiRelationDevoirService, TXiPeriodeNotation* AXiPeriodeNotation,
        TXiService* AXiService, TXiDevoir* AXiDevoir);

    // --- Assessments and students
    // The student is concerned when he has exactly one class at the
    // assessment's date and one of the assessment's services is of that
    // class; ARelation and ANumeroRelation are then that relation.
    bool ChercherRelationDevoirDeLEleve(uint32_t AEleve, uint32_t ADevoir, uint32_t& ANumeroRelation,
                                        TypeRelationDevoirService& ARelation) const;
    bool EstEleveConcerneParDevoir(uint32_t AEleve, uint32_t ADevoir, TypeRelationDevoirService& ARelation) const;
    uint32_t GetNumeroRelationDevoirDeLEleve(uint32_t AEleve, uint32_t ADevoir) const;
    uint32_t GetServiceDuDevoirDeLEleve(uint32_t AEleve, uint32_t ADevoir) const;
    // The service's group when it has one, else its class (Classe and 0 without service).
    void GetRessourceDuDevoirDeLEleve(uint32_t ADevoir, uint32_t AEleve, TypeGenreRessource& AGenre,
                                      uint32_t& ANumero) const;
    // Bit 0: locked; bit 1: counted in a closed period. 0 for no assessment.
    uint8_t EtatVerrouillageDevoir(uint32_t ADevoir) const;
    bool EstDevoirModifiable(uint32_t ADevoir) const { return EtatVerrouillageDevoir(ADevoir) == 0; }

    // --- Services of a student
    void GetServicesDEleve(uint32_t AEleve, bool AMasquerHistoireDesArts, TDateTime ADebut, TDateTime AFin,
                           TCardinalDynArray& AServices) const;
    bool EstServiceDEleve(uint32_t AService, uint32_t AEleve, TDateTime ADebut, TDateTime AFin,
                          bool AMasquerHistoireDesArts, bool AAvecServicesRattaches) const;
    // For a group service, its parts that are his over Y; empty otherwise.
    void GetServicesRattachesDEleve(uint32_t AEleve, uint32_t AService, TCardinalDynArray& AServices) const;
    // The share of a group service that is his; among several, the one whose
    // class he joined last. 0 for a service with a class.
    uint32_t GetServiceRattacheDEleve(uint32_t AEleve, uint32_t AService) const;
    uint32_t GetServiceDEleveDansClasse(uint32_t AEleve, uint32_t AClasse, uint32_t AService) const;
    bool EstProfesseurDEleve(uint32_t AEleve, uint32_t AProfesseur) const;
    // AClasse, when not 0, takes the place of the service's class.
    bool EstEleveDuService(uint32_t AEleve, uint32_t AService, uint32_t AClasse, TDateTime ADebut,
                           TDateTime AFin) const;
    bool EstEleveDuServiceALaDate(uint32_t AEleve, uint32_t AService, uint32_t AClasse, TDateTime ADate) const {
        return EstEleveDuService(AEleve, AService, AClasse, ADate, ADate);
    }

    // Over Y, Histoire des arts masked: the subject services of the
    // meta-subject not attached to another (of AClasse when not 0), a part
    // service counting as its group service.
    void GetServicesDEleveDeMetaMatiere(uint32_t AEleve, uint32_t AMetaMatiere, uint32_t AClasse,
                                        TCardinalDynArray& AServices) const;
    // Over Y, in the order found: his foreign-language subject services.
    void GetServicesLVEDEleve(uint32_t AEleve, TCardinalDynArray& AServices) const;
    // Over Y, in the order found: each subject service of the subject he
    // takes under the EPS meta-subject, then its sub-services and its child
    // subject services.
    void GetServicesEPSDEleve(uint32_t AEleve, TCardinalDynArray& AServices) const;
    // One of his numeric grades was given in an assessment of a service of the class.
    bool EleveANoteDansClasse(uint32_t AEleve, uint32_t AClasse) const;

    // --- Subjects and meta-subjects
    bool EstServiceEPS(uint32_t AService) const;
    bool EstServiceHistoireDesArts(uint32_t AService) const;
    // Kinds 0 and 3: every sub-service; 1: active in one of the periods in
    // use; 2 and 4 up: active in the chosen period (true without setting).
    bool EstSousServiceActif(uint32_t ASousService, const TypePeriodeSelection& APeriode) const;
    void GetSousServicesActifs(uint32_t AService, const TypePeriodeSelection& APeriode,
                               TCardinalDynArray& ASousServices) const;
    uint32_t NombreSousServicesActifs(uint32_t AService, const TypePeriodeSelection& APeriode) const;
    // The teachers of its sub-services; whether there are several, and
    // whether one is not the service's own teacher.
    void GetInfosSousServices(uint32_t AService, bool& AAutreProfesseur, bool& APlusieursProfesseurs,
                              TypeEnsembleCardinal& AProfesseurs) const;
    uint32_t GetRelationNiveauMetaMatiere(uint32_t AService) const;
    uint32_t GetRelationProfMetaMatiere(uint32_t AService) const;
    // AService: the assessment's first service.
    uint32_t GetRelationProfMetaMatiereDuDevoir(uint32_t ADevoir, uint32_t& AService) const;

    // --- National exam
    bool EleveDuServiceAMatiereEPS(uint32_t AService) const;
    // EPS (by meta-subject or by a student's choice), at the troisième, with
    // a student in one of the series graded in physical education.
    bool EstServiceNoteAuBrevet(uint32_t AService) const;
    bool EstDevoirNoteAuBrevet(uint32_t ADevoir) const;
    bool UnDesDevoirsNoteAuBrevet(std::span<const uint32_t> ADevoirs) const;
    bool EstNoteEPSHorsSerie(uint32_t AMetaMatiere, uint32_t AExamen, uint16_t ANote) const;

    // --- Grading periods, closing and options
    // True for period 0; else the service (a part service: its group
    // service) is active in the period.
    bool EstPeriodeDuService(uint32_t APeriode, uint32_t AService) const;
    uint32_t NombrePeriodesOfficiellesDuService(uint32_t AService) const;
    // A group service is closed as soon as the class of one of its parts is.
    bool EstNoteClotureePourService(uint32_t APeriode, uint32_t AService) const;
    bool EstAppClotureePourService(uint32_t APeriode, uint32_t AService) const;
    bool EstNoteClotureeDuServiceDeClasse(uint32_t APeriode, uint32_t AService) const;
    bool EstAppClotureeDuServiceDeClasse(uint32_t APeriode, uint32_t AService) const;
    bool EstClotureePourService(uint32_t APeriode, uint32_t AService) const {
        return EstNoteClotureePourService(APeriode, AService) || EstAppClotureePourService(APeriode, AService);
    }
    bool EstServiceClotureDansUnePeriode(uint32_t AService) const;
    bool EstServiceOuvertDansUnePeriode(uint32_t AService) const;
    bool EstRelationDevoirDansPeriodeCloturee(uint32_t ARelation) const;
    // Raises EExceptionArticleInexistant for a service that does not exist.
    bool ServiceADesDevoirsClotures(uint32_t AService) const;
    bool ServiceADesNotes(uint32_t AService) const;
    // The service's period relations whose period is not closed for its class.
    void GetPeriodesOuvertesDuService(uint32_t AService, TCardinalDynArray& ARelations) const;
    // The bonus points (a signed grade code) of the student in the service and period.
    uint16_t GetBonusDEleve(uint32_t AEleve, uint32_t AService, uint32_t APeriode, bool AIgnorerAvecBonus) const;
    // 0 without a chosen period.
    uint32_t GetRelationPeriodeService(const TypePeriodeSelection& APeriode, uint32_t AService) const;
    Type_Arrondi::TypeArrondi GetArrondi(const TypePeriodeSelection& APeriode, uint32_t AService) const;
    Type_Arrondi::TypeArrondi GetArrondiMoyClasseGroupe(const TypePeriodeSelection& APeriode, uint32_t AService) const;
    // Grade codes; 1.00 without relation.
    uint16_t GetCoefficientService(const TypePeriodeSelection& APeriode, uint32_t AService) const;
    uint16_t GetCoefficientNoteHaute(const TypePeriodeSelection& APeriode, uint32_t AService) const;
    uint16_t GetCoefficientNoteBasse(const TypePeriodeSelection& APeriode, uint32_t AService) const;
    bool GetUniquementNotesSupA10(const TypePeriodeSelection& APeriode, uint32_t AService) const;
    Type_Arrondi::TypeArrondi GetArrondiHorsPeriode(uint32_t AService) const;
    // The kind and rank of the official period of that grading kind holding
    // the date; all zero outside the school year.
    void GetPositionDansAnnee(TypeGenreNotation AGenreNotation, TypePeriodeDeNotation& APosition,
                              TDateTime ADate) const;
    // The official period of the kind holding ADate (above 0), else the
    // period of the other kind matching APeriode's (trimester 3 and semester
    // 2 match, the others match the first). Raises EExceptionArticleInexistant
    // for a period that does not exist.
    bool GetPeriodeEquivalente(uint32_t& APeriode, TypeGenreNotation AGenreNotation, TDateTime ADate) const;
    // The official period of the class's kind at the date when its grades are
    // open, else the open one starting on or after the date that ends first,
    // else the one at the date, else the kind's first.
    uint32_t GetPeriodeDeClasseALaDate(uint32_t AClasse, TDateTime ADate) const;
    bool SontPeriodesActives(uint32_t APeriode, uint32_t AService1, uint32_t AService2, bool AInverse,
                             bool& ALesDeux) const;

    // --- Levels
    // A group service: the one level of its students over Y, else 0.
    uint32_t GetNiveauDuService(uint32_t AService) const;
    void GetNiveauxDuService(uint32_t AService, TCardinalDynArray& ANiveaux) const;
    bool EstServiceDeTroisieme(uint32_t AService) const;
    bool ServicesDuProfesseurOntNiveau(uint32_t AProfesseur, uint32_t AMatiere, uint32_t ANiveau) const;
    bool ProfesseurAMetaMatiereAuNiveau(uint32_t AProfesseur, uint32_t AMetaMatiere, uint32_t ANiveau) const;
    void GetServicesDeMetaMatiereEtNiveau(uint32_t ANiveau, uint32_t AMetaMatiere,
                                          TCardinalDynArray& AServices) const;
    // Levels 0 left out.
    void GetNiveauxDeMatiere(uint32_t AMatiere, TypeEnsembleCardinal& ANiveaux) const;
    void GetNiveauxDeMetaMatiere(uint32_t AMetaMatiere, TypeEnsembleCardinal& ANiveaux) const;
    void GetNiveauxDuProfesseur(uint32_t AProfesseur, TCardinalDynArray& ANiveaux) const;
    void GetNiveauxDuProfesseurEtMatiere(uint32_t AProfesseur, uint32_t AMatiere, TCardinalDynArray& ANiveaux) const;
    void GetMatieresDuProfesseurEtNiveau(uint32_t AProfesseur, uint32_t ANiveau, TCardinalDynArray& AMatieres) const;
    // False for a period that does not exist; else whether the class's level
    // has no setting for the period.
    bool EstPeriodeUtiliseeParClasse(uint32_t APeriode, uint32_t AClasse) const;

    // --- Students of a service
    void GetElevesDuService(uint32_t AService, TCardinalDynArray& AEleves, TDateTime ADebut, TDateTime AFin) const;
    void GetElevesDuServiceDansClasse(uint32_t AService, uint32_t AClasse, TDateTime ADebut, TDateTime AFin,
                                      TCardinalDynArray& AEleves) const;
    void GetExamensDesElevesDuService(uint32_t AService, TCardinalDynArray& AExamens) const;
    // Subject services neither part nor attached, of a class of the stream or
    // of a group whose students' classes over Y include it.
    void GetServicesDeMatiereEtFiliere(uint32_t AFiliere, uint32_t AMatiere, TCardinalDynArray& AServices) const;

private:
    TDateTime DebutAnnee() const;
    TDateTime FinAnnee() const;
    // A part service's group service, any other service itself.
    uint32_t ServicePourPeriode(uint32_t AService) const;
    // The per-class services of a group service.
    TCardinalDynArray PartiesDuService(uint32_t AService) const;
    TypeEnsembleCardinal ServicesDEleve(uint32_t AEleve, bool AMasquerHistoireDesArts, TDateTime ADebut,
                                        TDateTime AFin) const;
    bool ClotureeDeClasse(uint32_t APeriode, uint32_t AService, bool AAppreciations) const;
    bool ClotureePourService(uint32_t APeriode, uint32_t AService, bool AAppreciations) const;
    bool DevoirsClotures(uint32_t AService, TypeEnsembleCardinal& AVus) const;
    // The period relation of the selection, nullptr without one.
    const TypeRelationPeriodeNotationService* RelationSelection(const TypePeriodeSelection& APeriode,
                                                               uint32_t AService) const;
    bool EstActifDansPeriode(uint32_t APeriode, uint32_t AService) const;
    // pnUtilisateur when no official period of that kind holds the date.
    TypeGenrePeriodeNotation GenreOfficielALaDate(TypeGenreNotation AGenreNotation, TDateTime ADate) const;
    TypeEnsembleCardinal NiveauxDuService(uint32_t AService) const;
    TypeEnsembleCardinal ElevesDuService(uint32_t AService, TDateTime ADebut, TDateTime AFin) const;

    TXiClasse* FXiClasse;
    TXiExamenScolaire* FXiExamenScolaire;
    TXiNiveau* FXiNiveau;
    TXiEleve* FXiEleve;
    TXiSousMatiere* FXiSousMatiere;
    TXiNoteDEleve* FXiNoteDEleve;
    TParametresBrevet* FParametresBrevet;
    TXiMetaMatiere* FXiMetaMatiere;
    TXiRelationMetaMatiereEleve* FXiRelationMetaMatiereEleve;
    TXiRelationNiveauPeriodeNotation* FXiRelationNiveauPeriodeNotation;
    TXiRelationNiveauMetaMatiere* FXiRelationNiveauMetaMatiere;
    TXiRelationProfMetaMatiere* FXiRelationProfMetaMatiere;
    TXiRelationPeriodeNotationClasse* FXiRelationPeriodeNotationClasse;
    TXiRelationPeriodeNotationService* FXiRelationPeriodeNotationService;
    TXiRelationEleveService* FXiRelationEleveService;
    TXiMatiere* FXiMatiere;
    TParametresAnnee* FParametresAnnee;
    TRequetesGroupe* FRequetesGroupe;
    TRequetesEleve* FRequetesEleve;
    TXiRelationDevoirService* FXiRelationDevoirService;
    TXiPeriodeNotation* FXiPeriodeNotation;
    TXiService* FXiService;
    TXiDevoir* FXiDevoir;
};

} // namespace vsm
