#include "model/base/BaseXiAmb.h"

#include "core/containers/Stockage.h"
#include "model/queries/RequetesVisu_Authentifiant.h"
#include "model/queries/RequetesVisu_AuthentifiantMaitreDeStage.h"
#include "model/queries/RequetesVisu_AuthentifiantResponsable.h"
#include "model/queries/RequetesVisu_CalculMoyenne.h"
#include "model/queries/RequetesVisu_Civilite.h"
#include "model/queries/RequetesVisu_Classe.h"
#include "model/queries/RequetesVisu_Communication.h"
#include "model/queries/RequetesVisu_ConseilDeClasse.h"
#include "model/queries/RequetesVisu_Coordonnees.h"
#include "model/queries/RequetesVisu_Departement.h"
#include "model/queries/RequetesVisu_Devoir.h"
#include "model/queries/RequetesVisu_DomaineProfessionnel.h"
#include "model/queries/RequetesVisu_Eleve.h"
#include "model/queries/RequetesVisu_EleveHistorique.h"
#include "model/queries/RequetesVisu_Entreprise.h"
#include "model/queries/RequetesVisu_Etablissement.h"
#include "model/queries/RequetesVisu_EtablissementBase.h"
#include "model/queries/RequetesVisu_Famille.h"
#include "model/queries/RequetesVisu_Groupe.h"
#include "model/queries/RequetesVisu_GroupeGEP.h"
#include "model/queries/RequetesVisu_HoraireSession.h"
#include "model/queries/RequetesVisu_InfosBrevetEleve.h"
#include "model/queries/RequetesVisu_InspecteurPedagogique.h"
#include "model/queries/RequetesVisu_Jour.h"
#include "model/queries/RequetesVisu_LienParente.h"
#include "model/queries/RequetesVisu_MaitreDeStage.h"
#include "model/queries/RequetesVisu_Metier.h"
#include "model/queries/RequetesVisu_Niveau.h"
#include "model/queries/RequetesVisu_Option.h"
#include "model/queries/RequetesVisu_Pays.h"
#include "model/queries/RequetesVisu_Personnel.h"
#include "model/queries/RequetesVisu_PersonnelHistorique.h"
#include "model/queries/RequetesVisu_Places.h"
#include "model/queries/RequetesVisu_PrecisionDroit.h"
#include "model/queries/RequetesVisu_Professeur.h"
#include "model/queries/RequetesVisu_ProfesseurHistorique.h"
#include "model/queries/RequetesVisu_Profession.h"
#include "model/queries/RequetesVisu_Profils.h"
#include "model/queries/RequetesVisu_Questionnaire.h"
#include "model/queries/RequetesVisu_Regimes.h"
#include "model/queries/RequetesVisu_RelationEleveResponsable.h"
#include "model/queries/RequetesVisu_Rencontre.h"
#include "model/queries/RequetesVisu_Responsable.h"
#include "model/queries/RequetesVisu_ResponsableEntreprise.h"
#include "model/queries/RequetesVisu_ServiceNotation.h"
#include "model/queries/RequetesVisu_SessionConseil.h"
#include "model/queries/RequetesVisu_SiegeSocial.h"
#include "model/queries/RequetesVisu_Situation.h"
#include "model/queries/RequetesVisu_Ville.h"
#include "model/queries/Requetes_AbsenceEleve.h"
#include "model/queries/Requetes_AbsenceRepas.h"
#include "model/queries/Requetes_AbsenceRessource.h"
#include "model/queries/Requetes_Alternance.h"
#include "model/queries/Requetes_AnnulationsCours.h"
#include "model/queries/Requetes_Appreciation.h"
#include "model/queries/Requetes_Autorisation.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/queries/Requetes_Brevet.h"
#include "model/queries/Requetes_Bulletin.h"
#include "model/queries/Requetes_CacheOccupation.h"
#include "model/queries/Requetes_CalculDisponibilite.h"
#include "model/queries/Requetes_CalculMoyenne.h"
#include "model/queries/Requetes_Classe.h"
#include "model/queries/Requetes_Coefficient.h"
#include "model/queries/Requetes_Competence.h"
#include "model/queries/Requetes_Conseils.h"
#include "model/queries/Requetes_Contraintes.h"
#include "model/queries/Requetes_Contrat.h"
#include "model/queries/Requetes_Coordonnees.h"
#include "model/queries/Requetes_Cours.h"
#include "model/queries/Requetes_CoursDEleve.h"
#include "model/queries/Requetes_CoursDeRessource.h"
#include "model/queries/Requetes_CoursPrevisionnel.h"
#include "model/queries/Requetes_Devoir.h"
#include "model/queries/Requetes_Dispense.h"
#include "model/queries/Requetes_Disponibilite.h"
#include "model/queries/Requetes_Domaines.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/queries/Requetes_EmploiDuTemps.h"
#include "model/queries/Requetes_EquipePedagogique.h"
#include "model/queries/Requetes_Etablissement.h"
#include "model/queries/Requetes_EtablissementBase.h"
#include "model/queries/Requetes_EtiquetteCours.h"
#include "model/queries/Requetes_GAEV.h"
#include "model/queries/Requetes_Groupe.h"
#include "model/queries/Requetes_IndisponibiliteParticipantConseil.h"
#include "model/queries/Requetes_Inspecteur.h"
#include "model/queries/Requetes_JourFerie.h"
#include "model/queries/Requetes_LivretScolaire.h"
#include "model/queries/Requetes_Matiere.h"
#include "model/queries/Requetes_Modalite.h"
#include "model/queries/Requetes_ModificationRessource.h"
#include "model/queries/Requetes_Niveau.h"
#include "model/queries/Requetes_Notation.h"
#include "model/queries/Requetes_Orientation.h"
#include "model/queries/Requetes_PartieDeClasse.h"
#include "model/queries/Requetes_Partition.h"
#include "model/queries/Requetes_Pays.h"
#include "model/queries/Requetes_PeriodeNotation.h"
#include "model/queries/Requetes_Personnel.h"
#include "model/queries/Requetes_Places.h"
#include "model/queries/Requetes_PrecisionDroit.h"
#include "model/queries/Requetes_Previsionnels.h"
#include "model/queries/Requetes_Profession.h"
#include "model/queries/Requetes_Questionnaire.h"
#include "model/queries/Requetes_RegimeEleve.h"
#include "model/queries/Requetes_RelationMatiereMEF.h"
#include "model/queries/Requetes_Rencontres.h"
#include "model/queries/Requetes_Ressource.h"
#include "model/queries/Requetes_Retard.h"
#include "model/queries/Requetes_SaisiePrecision.h"
#include "model/queries/Requetes_Salle.h"
#include "model/queries/Requetes_Sconet.h"
#include "model/queries/Requetes_SessionDeStage.h"
#include "model/queries/Requetes_SessionsConseil.h"
#include "model/queries/Requetes_ServiceGEP.h"
#include "model/queries/Requetes_ServiceNotation.h"
#include "model/queries/Requetes_Site.h"
#include "model/queries/Requetes_Stage.h"
#include "model/queries/Requetes_StatsUtilisateurInternet.h"
#include "model/queries/Requetes_StatutEleve.h"
#include "model/queries/Requetes_StructuresGEP.h"
#include "model/queries/Requetes_Substituts.h"
#include "model/queries/Requetes_SuiviAbsenceRetard.h"
#include "model/queries/Requetes_SuppressionArticleVesmarin.h"
#include "model/settings/ParametresAbsenceEleve.h"
#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresBrevet.h"
#include "model/settings/ParametresCalculateur.h"
#include "model/settings/ParametresConfiguration.h"
#include "model/settings/ParametresContact.h"
#include "model/settings/ParametresDEP.h"
#include "model/settings/ParametresExportNotanet.h"
#include "model/settings/ParametresGEP.h"
#include "model/settings/ParametresGrille.h"
#include "model/settings/ParametresIdentite.h"
#include "model/settings/ParametresImpression.h"
#include "model/settings/ParametresLibelle.h"
#include "model/settings/ParametresMonoposte.h"
#include "model/settings/ParametresNotation.h"
#include "model/settings/ParametresPrevisionnel.h"
#include "model/settings/ParametresPropriete.h"
#include "model/settings/ParametresRessources.h"
#include "model/settings/ParametresSite.h"
#include "model/settings/ParametresStatistiques.h"
#include "model/settings/ParametresTachesAuto.h"
#include "model/settings/ParametresVesmarin.h"
#include "model/settings/ParametresSelonPays.h"
#include "model/tables/DescripteursCalendrier.h"
#include "model/tables/TableAmb_AbsenceEleve.h"
#include "model/tables/TableAmb_AbsenceInternat.h"
#include "model/tables/TableAmb_AbsenceRepas.h"
#include "model/tables/TableAmb_AbsenceRessource.h"
#include "model/tables/TableAmb_AlignementMatierePrevisionnel.h"
#include "model/tables/TableAmb_AlignementPrevisionnel.h"
#include "model/tables/TableAmb_Alternance.h"
#include "model/tables/TableAmb_AnnulationCours.h"
#include "model/tables/TableAmb_Appreciation.h"
#include "model/tables/TableAmb_AppreciationAnnuelle.h"
#include "model/tables/TableAmb_Authentifiant.h"
#include "model/tables/TableAmb_AutorisationPersonnel.h"
#include "model/tables/TableAmb_AutorisationProfesseur.h"
#include "model/tables/TableAmb_AvisChefDEtablissement.h"
#include "model/tables/TableAmb_Bulletin.h"
#include "model/tables/TableAmb_CahierDeTexte.h"
#include "model/tables/TableAmb_Calendrier.h"
#include "model/tables/TableAmb_Civilite.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_ClassePrev.h"
#include "model/tables/TableAmb_CoefficientGeneral.h"
#include "model/tables/TableAmb_Communication.h"
#include "model/tables/TableAmb_CompagnieAssurance.h"
#include "model/tables/TableAmb_Competence.h"
#include "model/tables/TableAmb_ConseilDeClasse.h"
#include "model/tables/TableAmb_ContraintesClasse.h"
#include "model/tables/TableAmb_ContraintesProfesseur.h"
#include "model/tables/TableAmb_Contrat.h"
#include "model/tables/TableAmb_ControleDemiPension.h"
#include "model/tables/TableAmb_ConvocationConseil.h"
#include "model/tables/TableAmb_Coordonnees.h"
#include "model/tables/TableAmb_CopieGroupeUtilisateur.h"
#include "model/tables/TableAmb_CopieUtilisateur.h"
#include "model/tables/TableAmb_CorrespondanceLivretScolaire.h"
#include "model/tables/TableAmb_Cours.h"
#include "model/tables/TableAmb_CoursGenantSession.h"
#include "model/tables/TableAmb_CoursPrevisionnel.h"
#include "model/tables/TableAmb_DatesSession.h"
#include "model/tables/TableAmb_DatesStage.h"
#include "model/tables/TableAmb_Departement.h"
#include "model/tables/TableAmb_Devoir.h"
#include "model/tables/TableAmb_Discipline.h"
#include "model/tables/TableAmb_Disponibilite.h"
#include "model/tables/TableAmb_DivisionGEP.h"
#include "model/tables/TableAmb_ElementPilierDeCompetence.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_EleveGEP.h"
#include "model/tables/TableAmb_EleveHistorique.h"
#include "model/tables/TableAmb_EnseignementLivretScolaire.h"
#include "model/tables/TableAmb_Entreprise.h"
#include "model/tables/TableAmb_Etablissement.h"
#include "model/tables/TableAmb_EtablissementBase.h"
#include "model/tables/TableAmb_EtiquetteCours.h"
#include "model/tables/TableAmb_Evaluation.h"
#include "model/tables/TableAmb_EvaluationHistorique.h"
#include "model/tables/TableAmb_EvaluationLivretScolaire.h"
#include "model/tables/TableAmb_ExamenScolaire.h"
#include "model/tables/TableAmb_Famille.h"
#include "model/tables/TableAmb_Filiere.h"
#include "model/tables/TableAmb_FonctionEntreprise.h"
#include "model/tables/TableAmb_FonctionPersonnel.h"
#include "model/tables/TableAmb_Grade.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_GroupeGEP.h"
#include "model/tables/TableAmb_Historique.h"
#include "model/tables/TableAmb_HoraireSession.h"
#include "model/tables/TableAmb_HorsEquipePedagogiqueRestreinte.h"
#include "model/tables/TableAmb_IndisponibiliteParticipantConseil.h"
#include "model/tables/TableAmb_InfosBrevetEleve.h"
#include "model/tables/TableAmb_InfosLivretScolaireEleve.h"
#include "model/tables/TableAmb_InspecteurPedagogique.h"
#include "model/tables/TableAmb_JeuCoefficient.h"
#include "model/tables/TableAmb_JourFerie.h"
#include "model/tables/TableAmb_LienParente.h"
#include "model/tables/TableAmb_MEF.h"
#include "model/tables/TableAmb_MaitreDeStage.h"
#include "model/tables/TableAmb_MaquetteReleve.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_Media.h"
#include "model/tables/TableAmb_MetaMatiere.h"
#include "model/tables/TableAmb_Modalite.h"
#include "model/tables/TableAmb_ModaliteAffectation.h"
#include "model/tables/TableAmb_ModaliteGEP.h"
#include "model/tables/TableAmb_ModaliteService.h"
#include "model/tables/TableAmb_ModificationRessource.h"
#include "model/tables/TableAmb_MotifAbsenceEleve.h"
#include "model/tables/TableAmb_MotifAbsenceRessource.h"
#include "model/tables/TableAmb_MotifDeSortie.h"
#include "model/tables/TableAmb_MotifRetard.h"
#include "model/tables/TableAmb_Mutuelle.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_NoteDEleve.h"
#include "model/tables/TableAmb_OffreDeStage.h"
#include "model/tables/TableAmb_Option.h"
#include "model/tables/TableAmb_OrientationEleve.h"
#include "model/tables/TableAmb_Palier.h"
#include "model/tables/TableAmb_PartieDeClasse.h"
#include "model/tables/TableAmb_Partition.h"
#include "model/tables/TableAmb_Pays.h"
#include "model/tables/TableAmb_PeriodeCalendrier.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_Personnel.h"
#include "model/tables/TableAmb_PersonnelHistorique.h"
#include "model/tables/TableAmb_PilierDeCompetence.h"
#include "model/tables/TableAmb_Ponderation.h"
#include "model/tables/TableAmb_PrecisionDroit.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_ProfesseurGEP.h"
#include "model/tables/TableAmb_ProfesseurHistorique.h"
#include "model/tables/TableAmb_ProfesseurPrevisionnel.h"
#include "model/tables/TableAmb_Profession.h"
#include "model/tables/TableAmb_Provenance.h"
#include "model/tables/TableAmb_Questionnaire.h"
#include "model/tables/TableAmb_RaisonNonCotisationMutuelle.h"
#include "model/tables/TableAmb_RegimeEleve.h"
#include "model/tables/TableAmb_RegimeSortie.h"
#include "model/tables/TableAmb_RelationAbsenceRessourceProf.h"
#include "model/tables/TableAmb_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "model/tables/TableAmb_RelationClassePilierDeCompetence.h"
#include "model/tables/TableAmb_RelationClassePrevMEF.h"
#include "model/tables/TableAmb_RelationClasseSessionRencontre.h"
#include "model/tables/TableAmb_RelationCoursRessource.h"
#include "model/tables/TableAmb_RelationCoursSubstitut.h"
#include "model/tables/TableAmb_RelationDevoirService.h"
#include "model/tables/TableAmb_RelationDossierInfoMedical.h"
#include "model/tables/TableAmb_RelationEleveJeuCoefficient.h"
#include "model/tables/TableAmb_RelationElevePilierDeCompetence.h"
#include "model/tables/TableAmb_RelationEleveResponsable.h"
#include "model/tables/TableAmb_RelationEleveService.h"
#include "model/tables/TableAmb_RelationEntrepriseMetier.h"
#include "model/tables/TableAmb_RelationEvaluationEleve.h"
#include "model/tables/TableAmb_RelationEvaluationSousItem.h"
#include "model/tables/TableAmb_RelationFamille.h"
#include "model/tables/TableAmb_RelationGroupeComposante.h"
#include "model/tables/TableAmb_RelationGroupeDivisionGEP.h"
#include "model/tables/TableAmb_RelationInspecteurDiscipline.h"
#include "model/tables/TableAmb_RelationMatiereEleve.h"
#include "model/tables/TableAmb_RelationMatiereMEF.h"
#include "model/tables/TableAmb_RelationMetaMatiereEleve.h"
#include "model/tables/TableAmb_RelationNiveauMetaMatiere.h"
#include "model/tables/TableAmb_RelationNiveauPeriodeNotation.h"
#include "model/tables/TableAmb_RelationPalierPilierDeCompetence.h"
#include "model/tables/TableAmb_RelationPartiesDeClasse.h"
#include "model/tables/TableAmb_RelationPeriodeNotationClasse.h"
#include "model/tables/TableAmb_RelationPeriodeNotationService.h"
#include "model/tables/TableAmb_RelationPersonnelRessource.h"
#include "model/tables/TableAmb_RelationProfMetaMatiere.h"
#include "model/tables/TableAmb_RelationProfesseurPrevisionnel.h"
#include "model/tables/TableAmb_RelationRelationsMatiereMEF.h"
#include "model/tables/TableAmb_RelationRencontreResponsable.h"
#include "model/tables/TableAmb_RelationRessourceEleve.h"
#include "model/tables/TableAmb_RelationSalles.h"
#include "model/tables/TableAmb_RelationServicePrevisionnelMatiereMEF.h"
#include "model/tables/TableAmb_RelationSessionDeStageRessource.h"
#include "model/tables/TableAmb_RelationStageMaitreDeStage.h"
#include "model/tables/TableAmb_RelationStagePeriodeNotation.h"
#include "model/tables/TableAmb_RelationStageProfesseur.h"
#include "model/tables/TableAmb_RelationStructureMatiereMEF.h"
#include "model/tables/TableAmb_RelationStructureServiceClassePrev.h"
#include "model/tables/TableAmb_Rencontre.h"
#include "model/tables/TableAmb_Responsable.h"
#include "model/tables/TableAmb_ResponsableGEP.h"
#include "model/tables/TableAmb_Retard.h"
#include "model/tables/TableAmb_SaisiePrecision.h"
#include "model/tables/TableAmb_Salle.h"
#include "model/tables/TableAmb_Service.h"
#include "model/tables/TableAmb_ServiceGEP.h"
#include "model/tables/TableAmb_ServicePrevisionnel.h"
#include "model/tables/TableAmb_SessionConseil.h"
#include "model/tables/TableAmb_SessionDeStage.h"
#include "model/tables/TableAmb_SessionRencontre.h"
#include "model/tables/TableAmb_SiegeSocial.h"
#include "model/tables/TableAmb_Site.h"
#include "model/tables/TableAmb_Situation.h"
#include "model/tables/TableAmb_SousItem.h"
#include "model/tables/TableAmb_SousMatiere.h"
#include "model/tables/TableAmb_Stage.h"
#include "model/tables/TableAmb_StatsUtilisateurInternet.h"
#include "model/tables/TableAmb_StatutEleve.h"
#include "model/tables/TableAmb_StructureClassePrev.h"
#include "model/tables/TableAmb_StructurePRV.h"
#include "model/tables/TableAmb_SuiviAbsenceRetard.h"
#include "model/tables/Type_RessourceEx.h"
#include "model/tables/decl/AbsencesRessources.h"
#include "model/tables/decl/CahierDeTexte.h"
#include "model/tables/decl/ConseilsDeClasse.h"
#include "model/tables/decl/DispensesEtConvocations.h"
#include "model/tables/decl/DossiersDeSuivi.h"
#include "model/tables/decl/ElevesMinistere.h"
#include "model/tables/decl/EspaceInternet.h"
#include "model/tables/decl/Evaluations.h"
#include "model/tables/decl/Historiques.h"
#include "model/tables/decl/ImportsEtAHE.h"
#include "model/tables/decl/Metiers.h"
#include "model/tables/decl/PreparationStages.h"
#include "model/tables/decl/PublicationInternet.h"
#include "model/tables/decl/Questionnaires.h"
#include "model/tables/decl/Rencontres.h"
#include "model/tables/decl/StructureCours.h"
#include "model/tables/decl/StructuresMinistere.h"
#include "model/tables/decl/TravauxMemosEtManuels.h"
#include "model/tables/decl/Familles.h"
#include "model/tables/decl/Messages.h"
#include "model/tables/decl/Observations.h"
#include "model/tables/decl/Partitions.h"
#include "model/tables/decl/ReferencesEleve.h"
#include "model/tables/decl/Sanctions.h"
#include "model/tables/decl/Services.h"
#include "model/tables/decl/SuiviAbsences.h"
#include "model/tables/decl/TablesAmb.h"

#include <initializer_list>

namespace vsm {

TBaseXiAmb* TablesBasesAmb[NombreBasesAmb] = {};
TBaseXiAmb* BaseAmbPrincipale = nullptr;

TBaseXiAmb* BaseAmbCourante() {
    const uint32_t n = BaseCourante();
    return n < uint32_t(NombreBasesAmb) ? TablesBasesAmb[n] : nullptr;
}

void TMajGlobalesTablesXiAmb::DeclarerGlobales() {
    DeclarerTableau(TablesBasesAmb);
    DeclarerVariable(0, &BaseAmbPrincipale);
}

TBaseXiAmb::TBaseXiAmb(int32_t ANumeroBase) : TBaseXi(ANumeroBase) {}

TBaseXiAmb::~TBaseXiAmb() = default;

TXiClientServeur_* TBaseXiAmb::TableDeNom(const char* ANom) const {
    auto it = FTablesParNom.find(ANom);
    return it == FTablesParNom.end() ? nullptr : it->second;
}

void* TBaseXiAmb::Parametres(const char* AType) {
    auto it = FParametresParType.find(AType);
    return it == FParametresParType.end() ? nullptr : it->second;
}

template <class T>
T* TBaseXiAmb::AjouterParametresAmb(const char* AType, T* AParametres) {
    AjouterParametres(AParametres);
    FParametresParType[AType] = AParametres;
    return AParametres;
}

void TBaseXiAmb::CreerParametres() {
    TBaseXi::CreerParametres();
    FParametresAbsenceEleve = AjouterParametresAmb("TParametresAbsenceEleve", new TParametresAbsenceEleve);
    FParametresBrevet = AjouterParametresAmb("TParametresBrevet", new TParametresBrevet);
    FParametresContact = AjouterParametresAmb("TParametresContact", new TParametresContact);
    FParametresDEP = AjouterParametresAmb("TParametresDEP", new TParametresDEP);
    FParametresExportNotanet = AjouterParametresAmb("TParametresExportNotanet", new TParametresExportNotanet);
    FParametresGEP = AjouterParametresAmb("TParametresGEP", new TParametresGEP);
    FParametresGrille = AjouterParametresAmb("TParametresGrille", new TParametresGrille);
    FParametresAnnee = AjouterParametresAmb("TParametresAnnee", new TParametresAnnee(FParametresGrille));
    FParametresCalculateur = AjouterParametresAmb("TParametresCalculateur", new TParametresCalculateur(FParametresGrille));
    FParametresConfiguration = AjouterParametresAmb("TParametresConfiguration", new TParametresConfiguration(&ParametresAnnee()));
    FParametresIdentite = AjouterParametresAmb("TParametresIdentite", new TParametresIdentite);
    FParametresImpression = AjouterParametresAmb("TParametresImpression", new TParametresImpression);
    FParametresLibelle = AjouterParametresAmb("TParametresLibelle", new TParametresLibelle(FParametresGrille));
    FParametresMonoposte = AjouterParametresAmb("TParametresMonoposte", new TParametresMonoposte);
    FParametresNotation = AjouterParametresAmb("TParametresNotation", new TParametresNotation);
    FParametresPrevisionnel = AjouterParametresAmb("TParametresPrevisionnel", new TParametresPrevisionnel);
    FParametresVesmarin = AjouterParametresAmb("TParametresVesmarin", new TParametresVesmarin);
    FParametresPropriete = AjouterParametresAmb("TParametresPropriete", new TParametresPropriete);
    FParametresRessources = AjouterParametresAmb("TParametresRessources", new TParametresRessources);
    FParametresSite = AjouterParametresAmb("TParametresSite", new TParametresSite);
    FParametresStatistiques = AjouterParametresAmb("TParametresStatistiques", new TParametresStatistiques);
    FParametresTachesAuto = AjouterParametresAmb("TParametresTachesAuto", new TParametresTachesAuto);
}

void TBaseXiAmb::CreerTables() {
    for (const TDeclarationTable& d : TablesAmb()) {
        TXiClientServeur_* table = d.Creer(*this);
        AjouterTable(table);
        FTablesParNom[d.Nom] = table;
    }
}

namespace {

struct TypeTableDuGenre {
    uint32_t Valeur;
    const char* Table;
};

} // namespace

void TBaseXiAmb::DeclarerTablesParGenre() {
    TBaseXi::DeclarerTablesParGenre();
    // One entry per value; a value left out, or whose table the base does not
    // have, stays without table.
    auto declarer = [this](const TTypeInfo& AEnumeration, std::initializer_list<TypeTableDuGenre> ATables) {
        std::vector<TXiClientServeur_*> tables(std::size_t(AEnumeration.MaxValue) + 1, nullptr);
        for (const TypeTableDuGenre& t : ATables)
            tables.at(t.Valeur) = TableDeNom(t.Table);
        AssociationGenres().Declarer(&AEnumeration, std::move(tables));
    };
    using GR = TypeGenreRessource;
    declarer(TypeInfoTypeGenreArticleDispo,
             {{GA_Professeur, "Professeur"}, {GA_Classe, "Classe"}, {GA_Salle, "Salle"}, {GA_Cours, "Cours"}});
    declarer(TypeInfoTypeCauseAnnulationCours, {{cacAbsence, "AbsenceRessource"}});
    declarer(TypeInfoTypeGenreIndividuMessage, {{GIM_Professeur, "Professeur"},
                                                {GIM_Responsable, "Responsable"},
                                                {GIM_IPR, "InspecteurPedagogique"},
                                                {GIM_Personnel, "Personnel"},
                                                {GIM_Eleve, "Eleve"},
                                                {GIM_MaitreDeStage, "MaitreDeStage"},
                                                {GIM_RespEntreprise, "Entreprise"},
                                                {GIM_PersonnelEntreprise, "MaitreDeStage"}});
    declarer(TypeInfoTypeGenreGenerationAutomatiquePartie, {{GAPMatiere, "Matiere"}});
    declarer(TypeInfoTypeGenreRelationRessourceGEP,
             {{tgr_ClassePartie, "DivisionGEP"}, {tgr_GroupeComposante, "GroupeGEP"}});
    declarer(TypeInfoTypeGenreFamille, {{FAM_Professeur, "Professeur"},
                                        {FAM_Classe, "Classe"},
                                        {FAM_Matiere, "Matiere"},
                                        {FAM_Groupe, "Groupe"},
                                        {FAM_Cours, "Cours"},
                                        {FAM_Eleve, "Eleve"},
                                        {FAM_Salle, "Salle"}});
    declarer(TypeInfoTypeGenreRessource, {{uint32_t(GR::Professeur), "Professeur"},
                                          {uint32_t(GR::Classe), "Classe"},
                                          {uint32_t(GR::Salle), "Salle"},
                                          {uint32_t(GR::PartieDivision), "PartieDeClasse"},
                                          {uint32_t(GR::Groupe), "Groupe"}});
    declarer(TypeInfoTypeCorrespondanceRessourceTev, {{MatiereTev, "Matiere"},
                                                      {ProfTev, "Professeur"},
                                                      {ClasseTev, "Classe"},
                                                      {GroupeTev, "Groupe"}});
    declarer(TypeInfoTypeGenreGroupeServiceGEP, {{EstUneDivisionGEP, "DivisionGEP"}, {EstUnGroupeGEP, "GroupeGEP"}});
    declarer(TypeInfoTypeGenreService, {{GS_SousMatiere, "SousMatiere"}, {GS_Matiere, "Matiere"}});
    declarer(TypeInfoGenreRessourceEx, {{ProfesseurEx, "Professeur"},
                                        {GroupeEx, "Groupe"},
                                        {ClasseEx, "Classe"},
                                        {PartieEx, "PartieDeClasse"},
                                        {SalleEx, "Salle"},
                                        {EleveEx, "Eleve"},
                                        {ResponsableEx, "Responsable"},
                                        {PersonnelEx, "Personnel"}});
    declarer(TypeInfoTypeGenreAbsence, {{T_Absence, "MotifAbsenceEleve"}, {T_Retard, "MotifRetard"}});
    declarer(TypeInfoTypeGenreClasseHistorique, {{CH_Classe, "Classe"}, {CH_ClasseHistorique, "ClasseHistorique"}});
    declarer(TypeInfoTypeGenreEleveHistorique, {{EH_Eleve, "Eleve"}, {EH_EleveHistorique, "EleveHistorique"}});
    declarer(TypeInfoTypeGenreProfesseurHistorique,
             {{PH_Professeur, "Professeur"}, {PH_ProfesseurHistorique, "ProfesseurHistorique"}});
    declarer(TypeInfoTypeGenreEspace, {{Espace_Professeur, "Professeur"},
                                       {Espace_Parent, "Responsable"},
                                       {Espace_Eleve, "Eleve"},
                                       {Espace_Entreprise, "MaitreDeStage"},
                                       {Espace_Academie, "InspecteurPedagogique"},
                                       {Espace_Etablissement, "Personnel"}});
    declarer(TypeInfoTypeGenreInternetPublic, {{InternetPublic_Classe, "Classe"},
                                               {InternetPublic_Groupe, "Groupe"},
                                               {InternetPublic_Professeur, "Professeur"},
                                               {InternetPublic_Parent, "Responsable"},
                                               {InternetPublic_Eleve, "Eleve"},
                                               {InternetPublic_MaitreDeStage, "MaitreDeStage"},
                                               {InternetPublic_Inspecteur, "InspecteurPedagogique"},
                                               {InternetPublic_Personnel, "Personnel"}});
    declarer(TypeInfoTypeParticipantConseil, {{PC_Professeur, "Professeur"},
                                              {PC_Eleve, "Eleve"},
                                              {PC_Responsable, "Responsable"},
                                              {PC_Personnel, "Personnel"}});
    declarer(TypeInfoTypeGenrePrecisionDroitPour, {{GPDP_GroupeUtilisateur, "CopieGroupeUtilisateur"},
                                                   {GPDP_Utilisateur, "CopieUtilisateur"},
                                                   {GPDP_ProfilProfesseur, "AutorisationProfesseur"},
                                                   {GPDP_Professeur, "Professeur"}});
    declarer(TypeInfoTypeGenrePrecisionDroitSur, {{GPDS_Cours, "Cours"}, {GPDS_Salle, "Salle"}});
    declarer(TypeInfoTypeGenreConvocationConseil, {{GCC_President, "Personnel"},
                                                   {GCC_Eleve, "Eleve"},
                                                   {GCC_Responsable, "Responsable"},
                                                   {GCC_AutrePersonnel, "Personnel"}});
    declarer(TypeInfoTypeGenreConvocationVieScolaire, {{CVS_Retard, "Retard"},
                                                       {CVS_Absence, "AbsenceEleve"},
                                                       {CVS_Observation, "ObservationIndividuEleve"},
                                                       {CVS_Punition, "Punition"}});
    declarer(TypeInfoTypeGenreElementDossier, {{GE_Absence, "AbsenceEleve"},
                                               {GE_Retard, "Retard"},
                                               {GE_Dispense, "Dispense"},
                                               {GE_Punition, "Punition"},
                                               {GE_Sanction, "Sanction"},
                                               {GE_Communication, "Communication"},
                                               {GE_ConvocationVS, "ConvocationVieScolaire"}});
    declarer(TypeInfoTypeGenreAbsenceRetard, {{GAR_Absence, "AbsenceEleve"},
                                              {GAR_Retard, "Retard"},
                                              {GAR_AbsenceRepas, "AbsenceRepas"},
                                              {GAR_AbsenceInternat, "AbsenceInternat"}});
    declarer(TypeInfoTypeGenreRencontre, {{GR_Session, "SessionRencontre"},
                                          {GR_Professeur, "Professeur"},
                                          {GR_Responsable, "Responsable"},
                                          {GR_Rencontre, "Rencontre"}});
    declarer(TypeInfoTypeGenreIndividu, {{tGI_Inspecteur, "InspecteurPedagogique"},
                                         {tGI_Personnel, "Personnel"},
                                         {tGI_Professeur, "Professeur"},
                                         {tGI_ProfesseurHistorique, "ProfesseurHistorique"},
                                         {tGI_PersonnelHistorique, "PersonnelHistorique"}});
    declarer(TypeInfoTypeGenreEvaluation,
             {{tGE_Evaluation, "Evaluation"}, {tGE_EvaluationHistorique, "EvaluationHistorique"}});
    declarer(TypeInfoTypeGenreElementCDT,
             {{tGECDT_ContenuDeCours, "ContenuDeCours"}, {tGECDT_TravailAFaire, "TravailAFaire"}});
    declarer(TypeInfoTypeGenreExploitantQuestionnaire, {{GEQ_TravailAFaire, "TravailAFaire"},
                                                        {GEQ_Devoir, "Devoir"},
                                                        {GEQ_Competence, "RelationEvaluationSousItem"}});
    declarer(TypeInfoTypeGenreProprietaireQuestionnaire,
             {{GPQ_Professeur, "Professeur"}, {GPQ_Personnel, "Personnel"}});
    declarer(TypeInfoTypeGenreRepondantQuestionnaire, {{GRQ_Eleve, "Eleve"}, {GRQ_Responsable, "Responsable"}});
    declarer(TypeInfoTypeProprietaireIManuel, {{PIM_Professeur, "Professeur"}, {PIM_Eleve, "Eleve"}});
}

void TBaseXiAmb::CreerRequetes() {
    TBaseXi::CreerRequetes();

    // Averages and questionnaires
    AjouterRequetes(new TRequetesCalculMoyenne(this, &ParametresNotation()));
    AjouterRequetes(new TRequetesQuestionnaire(this, &Xi<TXiCahierDeTexte>(), &Requetes<TRequetesCalculMoyenne>(),
                                               &Xi<TXiQuestionnaire>()));
    AjouterRequetes(new TRequetesSaisiePrecision(this, &Xi<TXiSaisiePrecision>(), &Xi<TXiRelationCoursRessource>()));

    // Students of classes and groups
    AjouterRequetes(new TRequetesEleve(
        this, &ParametresAnnee(), &Xi<TXiClasse>(), &Xi<TXiEleve>(), &Xi<TXiEtablissementBase>(), &Xi<TXiGroupe>(),
        &Xi<TXiPartieDeClasse>(), &Xi<TXiPeriodeNotation>(), &Xi<TXiRelationEleveJeuCoefficient>(),
        &Xi<TXiRelationGroupeComposante>(), &Xi<TXiRelationNiveauPeriodeNotation>(),
        &Xi<TXiRelationPersonnelRessource>(), &Xi<TXiRelationRessourceEleve>(), &Xi<TXiInfosLivretScolaireEleve>(),
        &Xi<TXiNiveau>(), &Xi<TXiFiliere>()));

    // Week domains and places
    AjouterRequetes(new TRequetesAlternance(this, &Xi<TXiAlternance>(), &Xi<TXiCalendrier>(), &Xi<TXiCours>(),
                                            &Xi<TXiRelationAlternancePeriodeCalendrierCalendrier>()));
    AjouterRequetes(new TRequetesDomaines(this, &Xi<TXiCalendrier>(), &Xi<TXiPeriodeCalendrier>(),
                                          &Xi<TXiRelationAlternancePeriodeCalendrierCalendrier>(),
                                          &Xi<TXiJourFerie>(), ParametresAnnee(), ParametresGrille(),
                                          ParametresConfiguration()));
    AjouterRequetes(new TRequetesPlaces(this, &Xi<TXiJourFerie>(), ParametresGrille(), ParametresAnnee(),
                                        ParametresLibelle()));
    AjouterRequetes(new TRequetesJourFerie(this, &Xi<TXiJourFerie>(), ParametresAnnee(), ParametresGrille(),
                                           Requetes<TRequetesPlaces>()));

    // Contact details and establishments
    AjouterRequetes(new TRequetesCoordonnees(this, &Xi<TXiCoordonnees>(), &Xi<TXiVille>(), &Xi<TXiPays>(),
                                             &Xi<TXiDepartement>()));
    AjouterRequetes(new TRequetesPays(this, &Xi<TXiPays>(), &Xi<TXiEleve>(), &Xi<TXiEleveGEP>(),
                                      &Xi<TXiResponsable>(), &Xi<TXiProfesseur>()));
    AjouterRequetes(new TRequetesSalle(this, &Xi<TXiSalle>(), &Xi<TXiRelationSalles>()));
    AjouterRequetes(new TRequetesSite(this, &Xi<TXiSite>(), &Xi<TXiSalle>()));
    AjouterRequetes(new TRequetesEtablissement(this, &Xi<TXiEtablissement>(), &Xi<TXiCoordonnees>(), &Xi<TXiVille>(),
                                               &Xi<TXiPays>(), &Xi<TXiDepartement>(),
                                               &Requetes<TRequetesCoordonnees>()));
    AjouterRequetes(new TRequetesEtablissementBase(this, &Xi<TXiEtablissement>(), &Xi<TXiEtablissementBase>(),
                                                   &Xi<TXiCoordonnees>(), &Requetes<TRequetesCoordonnees>(),
                                                   &Requetes<TRequetesEtablissement>()));

    // Persons
    AjouterRequetes(new TRequetesProfession(this, &Xi<TXiProfession>(), &Xi<TXiResponsable>(),
                                            &Xi<TXiResponsableGEP>()));

    // Credentials and deleted articles
    AjouterRequetes(new TRequetesAuthentifiantEleve(this, &Xi<TXiAuthentifiant>(), &ParametresConfiguration(),
                                                    &Xi<TXiEleve>()));
    AjouterRequetes(new TRequetesAuthentifiantInspecteur(this, &Xi<TXiAuthentifiant>(), &ParametresConfiguration(),
                                                         &Xi<TXiInspecteurPedagogique>()));
    AjouterRequetes(new TRequetesAuthentifiantMaitreDeStage(this, &Xi<TXiAuthentifiant>(), &ParametresConfiguration(),
                                                            &Xi<TXiMaitreDeStage>()));
    AjouterRequetes(new TRequetesAuthentifiantPersonnel(this, &Xi<TXiAuthentifiant>(), &ParametresConfiguration(),
                                                        &Xi<TXiPersonnel>()));
    AjouterRequetes(new TRequetesAuthentifiantProfesseur(this, &Xi<TXiAuthentifiant>(), &ParametresConfiguration(),
                                                         &Xi<TXiProfesseur>()));
    AjouterRequetes(new TRequetesAuthentifiantResponsable(this, &Xi<TXiAuthentifiant>(), &ParametresConfiguration(),
                                                          &Xi<TXiResponsable>()));
    AjouterRequetes(new TRequetesStatsUtilisateurInternet(this, &Xi<TXiStatsUtilisateurInternet>(), &ParametresAnnee()));
    AjouterRequetes(new TRequetesSuppressionArticleVesmarin(this, &ParametresVesmarin()));

    // Groups, classes and levels
    AjouterRequetes(new TRequetesGroupe(this, &ParametresAnnee(), &ParametresConfiguration(), &Xi<TXiClasse>(),
                                        &Xi<TXiGroupe>(), &Xi<TXiNiveau>(), &Xi<TXiPartieDeClasse>(),
                                        &Xi<TXiRelationGroupeComposante>(), &Xi<TXiRelationPartiesDeClasse>(),
                                        &Xi<TXiRelationPersonnelRessource>(), &Requetes<TRequetesEleve>()));
    AjouterRequetes(new TRequetesClasse(this, &ParametresAnnee(), &Xi<TXiClasse>(), &Xi<TXiPeriodeNotation>(),
                                        &Xi<TXiRelationNiveauPeriodeNotation>(),
                                        &Xi<TXiRelationPeriodeNotationClasse>(), &Requetes<TRequetesPlaces>()));
    AjouterRequetes(new TRequetesNiveau(this, &Xi<TXiClasse>(), &Xi<TXiGroupe>(), &Xi<TXiMEF>(), &Xi<TXiNiveau>(),
                                        &Xi<TXiRelationCoursRessource>(), &Xi<TXiHistorique>(),
                                        &Requetes<TRequetesGroupe>()));
    AjouterRequetes(new TRequetesGAEV(this, &Xi<TXiCours>(), &Xi<TXiPartieDeClasse>(),
                                      &Xi<TXiRelationCoursRessource>(), &Requetes<TRequetesGroupe>()));
    AjouterRequetes(new TRequetesPartieDeClasse(this, &Xi<TXiPartieDeClasse>(), &Xi<TXiPartition>(),
                                                &Xi<TXiRelationCoursRessource>()));
    AjouterRequetes(new TRequetesPartition(this, &Xi<TXiPartieDeClasse>(), &Xi<TXiPartition>(),
                                           &Xi<TXiRelationPartiesDeClasse>(), &Requetes<TRequetesPartieDeClasse>()));

    // Regimes and statuses
    AjouterRequetes(new TRequetesRegimeEleve(this, &Xi<TXiClasse>(), &Xi<TXiEleve>(), &Xi<TXiRegimeEleve>(),
                                             &ParametresGrille(), &Requetes<TRequetesEleve>(),
                                             &Requetes<TRequetesPlaces>()));
    AjouterRequetes(new TRequetesRelationMatiereMEF(this, &Xi<TXiRelationMatiereMEF>(),
                                                    &Xi<TXiRelationRelationsMatiereMEF>(), &Xi<TXiMEF>(),
                                                    &Xi<TXiStructurePRV>()));
    AjouterRequetes(new TRequetesSconet(this, &Xi<TXiResponsable>(), &Xi<TXiEleve>()));
    AjouterRequetes(new TRequetesServiceGEP(this, &Xi<TXiRelationCoursServiceGEP>(), &Xi<TXiServiceGEP>(),
                                            &Xi<TXiGroupeGEP>(), &Xi<TXiRelationCoursRessource>(),
                                            &Xi<TXiRelationGroupeDivisionGEP>()));
    AjouterRequetes(new TRequetesStatutEleve(this, &Xi<TXiEleve>(), &Xi<TXiStatutEleve>()));
    AjouterRequetes(new TRequetesStructuresGEP(
        this, &Xi<TXiDivisionGEP>(), &Xi<TXiRelationGroupeDivisionGEP>(), &Xi<TXiRelationGroupeEleveGEP>(),
        &Xi<TXiEleveGEP>(), &Xi<TXiProfesseurGEP>(), &Xi<TXiCivilite>(), &Xi<TXiClasse>(),
        &Xi<TXiPartieDeClasse>(), &Xi<TXiRelationGroupeComposante>()));

    // Grading services and assessments
    AjouterRequetes(new TRequetesServiceNotation(
        this, &Xi<TXiClasse>(), &Xi<TXiExamenScolaire>(), &Xi<TXiNiveau>(), &Xi<TXiEleve>(), &Xi<TXiSousMatiere>(),
        &Xi<TXiNoteDEleve>(), &ParametresBrevet(), &Xi<TXiMetaMatiere>(), &Xi<TXiRelationMetaMatiereEleve>(),
        &Xi<TXiRelationNiveauPeriodeNotation>(), &Xi<TXiRelationNiveauMetaMatiere>(),
        &Xi<TXiRelationProfMetaMatiere>(), &Xi<TXiRelationPeriodeNotationClasse>(),
        &Xi<TXiRelationPeriodeNotationService>(), &Xi<TXiRelationEleveService>(), &Xi<TXiMatiere>(),
        &ParametresAnnee(), &Requetes<TRequetesGroupe>(), &Requetes<TRequetesEleve>(),
        &Xi<TXiRelationDevoirService>(), &Xi<TXiPeriodeNotation>(), &Xi<TXiService>(), &Xi<TXiDevoir>()));
    AjouterRequetes(new TRequetesDevoir(this, &Xi<TXiDevoir>(), &Xi<TXiService>(), &Xi<TXiRelationDevoirService>(),
                                        &Xi<TXiRelationPeriodeNotationClasse>(), &Xi<TXiNoteDEleve>()));
    AjouterRequetes(new TRequetesPeriodeNotation(this, &Xi<TXiPeriodeNotation>(), &Xi<TXiSessionConseil>()));
    AjouterRequetes(new TRequetesNotation(this, &ParametresAnnee(), &Xi<TXiDevoir>(), &Xi<TXiNoteDEleve>(),
                                          &Xi<TXiService>(), &Xi<TXiRelationGroupeComposante>(),
                                          &Requetes<TRequetesServiceNotation>(), &Requetes<TRequetesEleve>()));

    // Coefficients, report cards and subjects
    AjouterRequetes(new TRequetesAppreciation(this, &Xi<TXiAppreciation>(), &Xi<TXiService>(),
                                              &Xi<TXiAppreciationAnnuelle>(), &Xi<TXiBulletin>(),
                                              &Xi<TXiRelationPeriodeNotationClasse>()));
    AjouterRequetes(new TRequetesBulletin(this, &Xi<TXiBulletin>(), &Xi<TXiPeriodeNotation>(),
                                          &Xi<TXiRelationPeriodeNotationClasse>(), &Requetes<TRequetesEleve>()));
    AjouterRequetes(new TRequetesCoefficient(this, &Xi<TXiService>(), &Xi<TXiPeriodeNotation>(),
                                             &Xi<TXiCoefficientGeneral>()));
    AjouterRequetes(new TRequetesMatiere(this, &Xi<TXiMatiere>(), &Xi<TXiSousMatiere>(), &Xi<TXiService>(),
                                         &Xi<TXiCours>(), &Xi<TXiRelationMatiereEleve>(), &Xi<TXiHistorique>(),
                                         &Xi<TXiEvaluation>(), &Xi<TXiEvaluationHistorique>()));
    AjouterRequetes(new TRequetesModalite(this, &Xi<TXiModalite>(), &Xi<TXiCours>(), &Xi<TXiModaliteGEP>()));

    // Parent-teacher meetings
    AjouterRequetes(new TRequetesRencontres(this, &Xi<TXiRelationEleveResponsable>(), &Xi<TXiRencontre>(),
                                            &Xi<TXiSessionRencontre>(), &Xi<TXiRelationRencontreResponsable>(),
                                            &Xi<TXiPeriodeCalendrier>(), &Xi<TXiRelationClasseSessionRencontre>(),
                                            &Requetes<TRequetesEleve>()));

    // National exam, orientation and record booklet
    AjouterRequetes(new TRequetesBrevet(this, &Xi<TXiRelationMetaMatiereEleve>(), &Xi<TXiService>(), &Xi<TXiMatiere>(),
                                        &ParametresAnnee(), &Requetes<TRequetesServiceNotation>()));
    AjouterRequetes(new TRequetesOrientation(this, &Xi<TXiOrientationEleve>(), &Requetes<TRequetesEleve>()));
    AjouterRequetes(new TRequetesLivretScolaire(
        this, &Xi<TXiEnseignementLivretScolaire>(), &ParametresAnnee(), &Xi<TXiEvaluationLivretScolaire>(),
        &Requetes<TRequetesEleve>(), &Requetes<TRequetesServiceNotation>(), &Requetes<TRequetesAppreciation>(),
        &ParametresImpression(), &Requetes<TRequetesDevoir>(), &Requetes<TRequetesGroupe>(), &Xi<TXiClasse>(),
        &Xi<TXiService>(), &Xi<TXiCorrespondanceLivretScolaire>()));

    // Courses
    AjouterRequetes(new TRequetesCours(
        this, &Xi<TXiAlternance>(), &Xi<TXiProfesseur>(), &Xi<TXiClasse>(), &Xi<TXiPartieDeClasse>(), &Xi<TXiSalle>(),
        &Xi<TXiRelationAlternancePeriodeCalendrierCalendrier>(), &Xi<TXiCalendrier>(),
        &Xi<TXiRelationCoursRessource>(), &Xi<TXiCours>(), &Xi<TXiMatiere>(), &Xi<TXiAnnulationCours>(),
        &ParametresGrille(), &ParametresAnnee(), &Requetes<TRequetesAlternance>(), &Requetes<TRequetesDomaines>(),
        &Requetes<TRequetesPlaces>()));
    AjouterRequetes(new TRequetesRessource(
        this, &Xi<TXiProfesseur>(), &Xi<TXiGroupe>(), &Xi<TXiClasse>(), &Xi<TXiPartieDeClasse>(), &Xi<TXiSalle>(),
        &Xi<TXiRelationGroupeComposante>(), &Xi<TXiRelationPartiesDeClasse>(), &Xi<TXiRelationSalles>(),
        &AssociationGenres(), &Requetes<TRequetesDomaines>(), &Requetes<TRequetesGroupe>()));
    AjouterRequetes(new TRequetesCoursDeRessource(
        this, &Xi<TXiRelationCoursRessource>(), &Xi<TXiRelationRessourceEleve>(), &Xi<TXiRelationGroupeComposante>(),
        &Xi<TXiCours>(), &Xi<TXiMatiere>(), &Xi<TXiAlternance>(), &Xi<TXiSalle>(), &Xi<TXiRelationSalles>(),
        &Xi<TXiPartieDeClasse>(), &ParametresAnnee(), &Requetes<TRequetesPlaces>(), &Requetes<TRequetesRessource>(),
        &Requetes<TRequetesCours>(), &Requetes<TRequetesAlternance>(), &Requetes<TRequetesDomaines>(),
        &Requetes<TRequetesEleve>(), &Requetes<TRequetesGroupe>()));
    AjouterRequetes(new TRequetesCacheOccupation(
        this, &ParametresGrille(), &Requetes<TRequetesRessource>(), &Requetes<TRequetesDomaines>(),
        &Xi<TXiRelationCoursRessource>(), &Xi<TXiCours>(), &Xi<TXiSalle>(), &Xi<TXiPartieDeClasse>(),
        &Xi<TXiClasse>(), &Xi<TXiProfesseur>()));
    AttacherObjet<ICompletionTransaction>(
        new TCompletionTransactionCacheOccupation(&Requetes<TRequetesCacheOccupation>()), true);
    AjouterRequetes(new TRequetesAbsenceRessource(
        this, &Xi<TXiAbsenceRessource>(), &Xi<TXiPartieDeClasse>(), &Xi<TXiRelationCoursRessource>(),
        &Xi<TXiCours>(), &Requetes<TRequetesRessource>(), &Requetes<TRequetesPlaces>(),
        &Xi<TXiRelationAbsenceRessourceProf>(), &Xi<TXiJourFerie>(), &ParametresAnnee(), &ParametresGrille(),
        &Xi<TXiMotifAbsenceRessource>()));
    AjouterRequetes(new TRequetesIndisponibiliteParticipantConseil(this, &Xi<TXiIndisponibiliteParticipantConseil>()));
    AjouterRequetes(new TRequetesSessionsConseil(
        this, &Xi<TXiSessionConseil>(), &Xi<TXiConseilDeClasse>(), &Xi<TXiCours>(), &Xi<TXiCoursGenantSession>(),
        &Xi<TXiRelationCoursRessource>(), &ParametresGrille(), &ParametresAnnee(), &Requetes<TRequetesPlaces>(),
        &Requetes<TRequetesCoursDeRessource>()));
    AjouterRequetes(new TRequetesConseils(
        this, &Xi<TXiConseilDeClasse>(), &Xi<TXiSessionConseil>(), &Xi<TXiHoraireSession>(), &Xi<TXiCours>(),
        &Xi<TXiClasse>(), &Xi<TXiRelationCoursRessource>(), &Xi<TXiConvocationConseil>(), &Xi<TXiPersonnel>(),
        &ParametresGrille(), &Requetes<TRequetesSessionsConseil>()));
    AjouterRequetes(new TRequetesModificationRessource(this, &Xi<TXiModificationRessource>(),
                                                       &Xi<TXiRelationRessourceEleve>(),
                                                       &Requetes<TRequetesRessource>()));
    AjouterRequetes(new TRequetesSubstituts(
        this, &Xi<TXiCours>(), &Xi<TXiRelationCoursSubstitut>(), &Xi<TXiRelationCoursRessource>(),
        &Xi<TXiAnnulationCours>(), &Requetes<TRequetesRessource>(), &Requetes<TRequetesCoursDeRessource>(),
        &Requetes<TRequetesGroupe>(), &Requetes<TRequetesPlaces>(), &ParametresAnnee(),
        &Requetes<TRequetesSessionsConseil>(), &Requetes<TRequetesConseils>(), &Requetes<TRequetesCours>()));
    AjouterRequetes(new TRequetesAnnulationsCours(
        this, &Xi<TXiAnnulationCours>(), &Xi<TXiCours>(), &Xi<TXiRelationCoursSubstitut>(),
        &Xi<TXiRelationCoursRessource>(), &Xi<TXiAbsenceRessource>(), &Requetes<TRequetesCoursDeRessource>(),
        &Requetes<TRequetesPlaces>(), &Requetes<TRequetesAbsenceRessource>(), &ParametresGrille(),
        &Requetes<TRequetesSubstituts>()));
    AjouterRequetes(new TRequetesCoursDEleve(
        this, &ParametresAnnee(), &ParametresGrille(), &Xi<TXiCours>(), &Xi<TXiRelationCoursRessource>(),
        &Xi<TXiRelationRessourceEleve>(), &Requetes<TRequetesCours>(), &Requetes<TRequetesCoursDeRessource>(),
        &Requetes<TRequetesEleve>(), &Requetes<TRequetesPlaces>(), &Requetes<TRequetesSubstituts>()));
    AjouterRequetes(new TRequetesPrevisionnels(
        this, &Xi<TXiCoursPrevisionnel>(), &Xi<TXiPonderation>(), &Xi<TXiServicePrevisionnel>(),
        &Xi<TXiProfesseurPrevisionnel>(), &Xi<TXiRelationProfesseurPrevisionnel>(),
        &Xi<TXiAlignementMatierePrevisionnel>(), &Xi<TXiClassePrev>(), &Xi<TXiRelationClassePrevMEF>(),
        &Xi<TXiRelationServicePrevisionnelMatiereMEF>(), &Xi<TXiRelationMatiereMEF>(), &Xi<TXiMEF>(),
        &Xi<TXiStructurePRV>(), &Xi<TXiDiscipline>(), &Xi<TXiProfesseur>(), &Xi<TXiMatiere>(),
        &Xi<TXiStructureClassePrev>(), &Xi<TXiRelationStructureServiceClassePrev>(),
        &Xi<TXiAlignementPrevisionnel>(), &Xi<TXiRelationStructureMatiereMEF>(), &ParametresGrille()));
    AjouterRequetes(new TRequetesCoursPrevisionnel(this, &Xi<TXiCoursPrevisionnel>(), &Xi<TXiServicePrevisionnel>(),
                                                   &Xi<TXiClassePrev>()));
    AjouterRequetes(new TRequetesEtiquetteCours(this, &Xi<TXiEtiquetteCours>(), &Xi<TXiCours>(),
                                                &Requetes<TRequetesSubstituts>()));
    AjouterRequetes(new TRequetesCalculDisponibilite(
        this, &Xi<TXiDisponibilite>(), &Xi<TXiCours>(), &Xi<TXiRelationCoursRessource>(), &Xi<TXiSalle>(),
        &Xi<TXiRelationSalles>(), &Xi<TXiPartieDeClasse>(), &ParametresAnnee(), &ParametresGrille(),
        &Requetes<TRequetesSubstituts>(), &Requetes<TRequetesRessource>(), &Requetes<TRequetesCoursDeRessource>()));
    AjouterRequetes(new TRequetesContraintes(this, &Xi<TXiProfesseur>(), &Xi<TXiContraintesProfesseur>(),
                                             &Xi<TXiClasse>(), &Xi<TXiContraintesClasse>(), &Xi<TXiPartieDeClasse>(),
                                             &Xi<TXiGroupe>(), &Xi<TXiSalle>()));
    AjouterRequetes(new TRequetesDisponibilite(this, &Xi<TXiProfesseur>(), &Xi<TXiClasse>(), &Xi<TXiSalle>(),
                                               &Xi<TXiCours>(), &Xi<TXiDisponibilite>(), &Xi<TXiPartieDeClasse>(),
                                               &Xi<TXiRelationSalles>(), &ParametresAnnee(),
                                               &Requetes<TRequetesDomaines>()));

    // Staff and inspectors
    AjouterRequetes(new TRequetesInspecteur(this, &Xi<TXiDiscipline>(), &Xi<TXiInspecteurPedagogique>(),
                                            &Xi<TXiProfesseur>(), &Xi<TXiRelationInspecteurDiscipline>()));
    AjouterRequetes(new TRequetesPersonnel(this, &Requetes<TRequetesGroupe>(), &Xi<TXiClasse>(), &Xi<TXiGroupe>(),
                                           &Xi<TXiRelationPersonnelRessource>()));
    AjouterRequetes(new TRequetesPrecisionDroit(this, &Xi<TXiPrecisionDroit>(), &Xi<TXiCopieUtilisateur>(),
                                                &Xi<TXiCopieGroupeUtilisateur>(), &Xi<TXiProfesseur>(),
                                                &Xi<TXiAutorisationProfesseur>(), &Xi<TXiCours>(), &Xi<TXiSalle>()));

    // School life
    AjouterRequetes(new TRequetesAbsenceRepas(
        this, &Xi<TXiAbsenceRepas>(), &Requetes<TRequetesRegimeEleve>(), &Requetes<TRequetesPlaces>(),
        &Requetes<TRequetesEleve>(), &ParametresAnnee(), &ParametresGrille(), &Xi<TXiRegimeEleve>(),
        &Xi<TXiControleDemiPension>()));
    AjouterRequetes(new TRequetesRetard(this, &Xi<TXiRetard>(), &ParametresAnnee(), &ParametresGrille(),
                                        &Requetes<TRequetesCoursDEleve>(), &Requetes<TRequetesPlaces>(),
                                        &Xi<TXiMotifRetard>()));
    AjouterRequetes(new TRequetesDispense(this, &Xi<TXiDispense>(), &Requetes<TRequetesSubstituts>(),
                                          &Requetes<TRequetesPlaces>(), &Requetes<TRequetesCoursDEleve>(),
                                          &ParametresGrille(), &ParametresAnnee(), &Xi<TXiCours>()));
    // Timetables of a resource read the exemptions, so they come after them.
    AjouterRequetes(new TRequetesEmploiDuTemps(
        this, &Xi<TXiCours>(), &Xi<TXiRelationCoursRessource>(), &Xi<TXiGroupe>(), &ParametresAnnee(),
        &Requetes<TRequetesCoursDeRessource>(), &Requetes<TRequetesPlaces>(), &Requetes<TRequetesSubstituts>(),
        &Requetes<TRequetesCours>(), &Requetes<TRequetesCoursDEleve>(), &Requetes<TRequetesEleve>(),
        &Requetes<TRequetesDispense>(), &ParametresGrille()));
    AjouterRequetes(new TRequetesAbsenceEleve(
        this, &Xi<TXiAbsenceEleve>(), &Xi<TXiMotifAbsenceEleve>(), &Xi<TXiCours>(), &ParametresAbsenceEleve(),
        &ParametresGrille(), &ParametresAnnee(), &Requetes<TRequetesCoursDEleve>(), &Requetes<TRequetesPlaces>(),
        &Requetes<TRequetesDispense>()));
    AjouterRequetes(new TRequetesSuiviAbsenceRetard(this, &Xi<TXiSuiviAbsenceRetard>(), &Requetes<TRequetesEleve>(),
                                                    &Xi<TXiRetard>(), &Xi<TXiAbsenceInternat>(),
                                                    &Xi<TXiAbsenceRepas>(), &Xi<TXiAbsenceEleve>()));

    // Competences and teaching teams
    AjouterRequetes(new TRequetesEquipePedagogique(
        this, &Xi<TXiProfesseur>(), &Requetes<TRequetesSubstituts>(), &Requetes<TRequetesServiceNotation>(),
        &Requetes<TRequetesNiveau>(), &Requetes<TRequetesCoursDeRessource>(), &Requetes<TRequetesRessource>(),
        &Requetes<TRequetesEleve>(), &Requetes<TRequetesCours>(), &ParametresAnnee(),
        &Xi<TXiHorsEquipePedagogiqueRestreinte>(), &Xi<TXiAnnulationCours>(), &Xi<TXiMatiere>(), &Xi<TXiGroupe>(),
        &Xi<TXiService>(), &Xi<TXiRelationRessourceEleve>(), &Xi<TXiRelationCoursRessource>(),
        &Xi<TXiPartieDeClasse>(), &Xi<TXiCours>(), &Xi<TXiClasse>()));
    AjouterRequetes(new TRequetesAutorisation(
        this, &ParametresAnnee(), &Requetes<TRequetesEquipePedagogique>(), &Requetes<TRequetesGroupe>(),
        &Xi<TXiService>(), &Xi<TXiPilierDeCompetence>(), &Xi<TXiClasse>(), &Xi<TXiProfesseur>(), &Xi<TXiPersonnel>(),
        &Xi<TXiAutorisationProfesseur>(), &Xi<TXiAutorisationPersonnel>(), &ParametresConfiguration()));
    AjouterRequetes(new TRequetesCompetence(
        this, &Xi<TXiPalier>(), &Xi<TXiRelationPersonnelRessource>(), &Requetes<TRequetesEquipePedagogique>(),
        &Requetes<TRequetesServiceNotation>(), &Xi<TXiInfosBrevetEleve>(), &Requetes<TRequetesAutorisation>(),
        &Xi<TXiMetaMatiere>(), &Xi<TXiService>(), &Xi<TXiRelationEvaluationEleve>(), &Xi<TXiEvaluationHistorique>(),
        &Xi<TXiRelationEvaluationSousItem>(), &Xi<TXiEvaluation>(), &Xi<TXiRelationElevePilierDeCompetence>(),
        &Xi<TXiRelationClassePilierDeCompetence>(), &Requetes<TRequetesGroupe>(), &Requetes<TRequetesEleve>(),
        &Xi<TXiNiveau>(), &Xi<TXiClasse>(), &Xi<TXiSousItem>(), &Xi<TXiCompetence>(),
        &Xi<TXiRelationPalierPilierDeCompetence>(), &Xi<TXiElementPilierDeCompetence>(),
        &Xi<TXiPilierDeCompetence>()));

    // Internships
    AjouterRequetes(new TRequetesContrat(this, &Xi<TXiClasse>(), &Xi<TXiContrat>(), &Xi<TXiDivisionGEP>(),
                                         &Xi<TXiGroupe>(), &Xi<TXiRelationGroupeComposante>()));
    AjouterRequetes(new TRequetesSessionDeStage(this, &Xi<TXiSessionDeStage>(), &Xi<TXiDatesSession>(),
                                                &ParametresAnnee()));
    AjouterRequetes(new TRequetesStage(
        this, &Xi<TXiStage>(), &Xi<TXiSessionDeStage>(), &Xi<TXiRelationStageMaitreDeStage>(),
        &Xi<TXiRelationStageProfesseur>(), &Xi<TXiDatesStage>(), &Requetes<TRequetesEleve>(),
        &Xi<TXiRelationSessionDeStageRessource>(), &Xi<TXiEleve>(), &ParametresAnnee(),
        &Requetes<TRequetesEquipePedagogique>(), &Requetes<TRequetesGroupe>(), &Xi<TXiRelationStagePeriodeNotation>(),
        &Requetes<TRequetesBulletin>(), &Requetes<TRequetesClasse>(), &Xi<TXiOffreDeStage>(), &Xi<TXiDatesSession>()));
}

void TBaseXiAmb::CreerRequetesVisu() {
    TBaseXi::CreerRequetesVisu();

    // Days and places
    AjouterRequetes(new TRequetesVisuJour(this, ParametresGrille()));
    AjouterRequetes(new TRequetesVisuPlaces(this, Requetes<TRequetesPlaces>(), Requetes<TRequetesVisuJour>(),
                                            ParametresLibelle(), ParametresGrille()));

    // Grades
    AjouterRequetes(new TRequetesVisuCalculMoyenne(this, &Requetes<TRequetesCalculMoyenne>()));
    AjouterRequetes(new TRequetesVisuQuestionnaire(this, &Xi<TXiQuestionnaire>()));

    // Contact details, establishments and regimes
    AjouterRequetes(new TRequetesVisuCivilite(this, &Xi<TXiCivilite>()));
    AjouterRequetes(new TRequetesVisuDepartement(this, &Xi<TXiDepartement>()));
    AjouterRequetes(new TRequetesVisuPays(this, &Xi<TXiPays>()));
    AjouterRequetes(
        new TRequetesVisuRegimes(this, &Xi<TXiRegimeEleve>(), &Xi<TXiRegimeSortie>(), &Xi<TXiEleve>()));
    AjouterRequetes(new TRequetesVisuVille(this, &Xi<TXiVille>(), &Xi<TXiDepartement>()));
    AjouterRequetes(new TRequetesVisuCoordonnees(this, &Requetes<TRequetesCoordonnees>(),
                                                 &Requetes<TRequetesVisuPays>(), &Xi<TXiVille>()));
    AjouterRequetes(new TRequetesVisuEtablissement(this, &Xi<TXiEtablissement>(),
                                                   &Requetes<TRequetesEtablissement>()));
    AjouterRequetes(new TRequetesVisuEtablissementBase(
        this, &Xi<TXiEtablissementBase>(), &Xi<TXiEtablissement>(), &Requetes<TRequetesEtablissement>(),
        &Requetes<TRequetesEtablissementBase>(), &Requetes<TRequetesVisuEtablissement>()));

    // Credentials
    AjouterRequetes(new TRequetesVisuAuthentifiant(this));

    // Persons
    AjouterRequetes(new TRequetesVisuPersonnel(this, &Xi<TXiAutorisationPersonnel>(), &Xi<TXiClasse>(),
                                               &Xi<TXiFonctionPersonnel>(), &Xi<TXiNiveau>(), &Xi<TXiPersonnel>(),
                                               &Xi<TXiRelationPersonnelRessource>(),
                                               &Requetes<TRequetesVisuCivilite>(),
                                               &Requetes<TRequetesVisuCoordonnees>()));
    AjouterRequetes(new TRequetesVisuInspecteurPedagogique(this, &Xi<TXiInspecteurPedagogique>(),
                                                           &Requetes<TRequetesVisuCivilite>(),
                                                           &Requetes<TRequetesVisuCoordonnees>()));
    AjouterRequetes(new TRequetesVisuPersonnelHistorique(this, &Xi<TXiPersonnelHistorique>(),
                                                         &Xi<TXiFonctionPersonnel>(),
                                                         &Requetes<TRequetesVisuCivilite>()));
    AjouterRequetes(new TRequetesVisuEleve(
        this, &ParametresAnnee(), &Xi<TXiEleve>(), &Xi<TXiCompagnieAssurance>(), &Xi<TXiMutuelle>(),
        &Xi<TXiRaisonNonCotisationMutuelle>(), &Xi<TXiExamenScolaire>(), &Xi<TXiGroupe>(), &Xi<TXiJeuCoefficient>(),
        &Xi<TXiMatiere>(), &Xi<TXiMEF>(), &Xi<TXiMotifDeSortie>(), &Xi<TXiPays>(), &Xi<TXiProvenance>(),
        &Xi<TXiRelationMatiereEleve>(), &Xi<TXiStatutEleve>(), &Requetes<TRequetesCoordonnees>(),
        &Requetes<TRequetesEleve>(), &Requetes<TRequetesVisuCoordonnees>(), &Requetes<TRequetesVisuEtablissement>(),
        &Requetes<TRequetesVisuRegimes>(), &Requetes<TRequetesVisuVille>(), &Requetes<TRequetesVisuCivilite>(),
        &Xi<TXiPeriodeNotation>()));
    AjouterRequetes(new TRequetesVisuResponsable(this, &Xi<TXiResponsable>(), &Requetes<TRequetesVisuCivilite>(),
                                                 &Requetes<TRequetesVisuCoordonnees>()));
    AjouterRequetes(new TRequetesVisuRelationEleveResponsable(this, &Xi<TXiRelationEleveResponsable>(),
                                                              &Requetes<TRequetesVisuResponsable>()));
    AjouterRequetes(new TRequetesVisuLienParente(this, &Xi<TXiLienParente>()));
    AjouterRequetes(
        new TRequetesVisuFamille(this, &Xi<TXiFamille>(), &Xi<TXiRelationFamille>(), &Xi<TXiSousFamille>()));
    AjouterRequetes(new TRequetesVisuProfession(this, &Xi<TXiProfession>(), &Xi<TXiResponsable>()));
    AjouterRequetes(new TRequetesVisuAuthentifiantResponsable(this, &Requetes<TRequetesAuthentifiantResponsable>()));
    AjouterRequetes(new TRequetesVisuProfils(this, &Xi<TXiAutorisationProfesseur>()));
    AjouterRequetes(new TRequetesVisuProfesseurHistorique(this, &Xi<TXiProfesseurHistorique>(),
                                                          &Requetes<TRequetesVisuCivilite>()));
    AjouterRequetes(new TRequetesVisuProfesseur(
        this, &Xi<TXiProfesseur>(), &Xi<TXiDiscipline>(), &Xi<TXiEtablissement>(), &Xi<TXiGrade>(), &Xi<TXiMatiere>(),
        &Xi<TXiModaliteService>(), &Xi<TXiModaliteAffectation>(), &Xi<TXiVille>(),
        &Requetes<TRequetesAuthentifiantProfesseur>(), &Requetes<TRequetesEquipePedagogique>(),
        &Requetes<TRequetesVisuCoordonnees>(), &Requetes<TRequetesVisuCivilite>(),
        &Requetes<TRequetesVisuInspecteurPedagogique>(), &Requetes<TRequetesVisuAuthentifiant>(),
        &Requetes<TRequetesVisuProfils>(), &Xi<TXiAutorisationProfesseur>()));
    AjouterRequetes(new TRequetesVisuPrecisionDroit(this, &Xi<TXiPrecisionDroit>(), &Xi<TXiCopieUtilisateur>(),
                                                    &Xi<TXiCopieGroupeUtilisateur>(), &Xi<TXiProfesseur>(),
                                                    &Xi<TXiAutorisationProfesseur>(),
                                                    &Requetes<TRequetesVisuProfesseur>()));
    AjouterRequetes(new TRequetesVisuCommunication(this, &Requetes<TRequetesVisuPersonnel>(),
                                                   &Xi<TXiCommunication>(), &Xi<TXiMedia>()));

    // Classes, groups and services
    AjouterRequetes(new TRequetesVisuClasse(this, &Xi<TXiClasse>(), &Xi<TXiNiveau>(), &Xi<TXiFiliere>(),
                                            &Xi<TXiMaquetteReleve>(), &Xi<TXiRelationPeriodeNotationClasse>(),
                                            &Requetes<TRequetesVisuProfesseur>()));
    AjouterRequetes(new TRequetesVisuGroupe(this, &Xi<TXiGroupe>()));
    AjouterRequetes(new TRequetesVisuGroupeGEP(this, &Xi<TXiGroupeGEP>()));
    AjouterRequetes(new TRequetesVisuNiveau(this, &Xi<TXiClasse>(), &Requetes<TRequetesNiveau>()));
    AjouterRequetes(new TRequetesVisuOption(this, &Xi<TXiOption>()));
    AjouterRequetes(new TRequetesVisuEleveHistorique(this, &Xi<TXiEleveHistorique>()));
    AjouterRequetes(new TRequetesVisuSituation(this, &Xi<TXiSituation>()));
    AjouterRequetes(new TRequetesVisuServiceNotation(
        this, &ParametresGrille(), &Requetes<TRequetesVisuGroupe>(), &Requetes<TRequetesVisuClasse>(),
        &Requetes<TRequetesVisuProfesseur>(), &Xi<TXiSousMatiere>(), &Xi<TXiMatiere>(), &Xi<TXiService>()));
    // The service texts it should also receive are not built yet.
    AjouterRequetes(new TRequetesVisuDevoir(this, &Xi<TXiDevoir>()));

    // Parent-teacher meetings
    AjouterRequetes(new TRequetesVisuRencontre(this, &Xi<TXiRencontre>(), &Xi<TXiSessionRencontre>()));

    // National exam, orientation and record booklet
    AjouterRequetes(
        new TRequetesVisuInfosBrevetEleve(this, &Xi<TXiInfosBrevetEleve>(), &Xi<TXiAvisChefDEtablissement>()));

    // Courses
    AjouterRequetes(new TRequetesVisuHoraireSession(this, &Xi<TXiHoraireSession>()));
    AjouterRequetes(new TRequetesVisuSessionConseil(this, &Xi<TXiSessionConseil>(), &Xi<TXiHoraireSession>(),
                                                    &Xi<TXiPeriodeNotation>(),
                                                    &Requetes<TRequetesVisuHoraireSession>()));
    AjouterRequetes(new TRequetesVisuConseilDeClasse(
        this, &Xi<TXiConseilDeClasse>(), &Xi<TXiCours>(), &Xi<TXiSessionConseil>(), &Xi<TXiHoraireSession>(),
        &Requetes<TRequetesSessionsConseil>(), &Requetes<TRequetesVisuHoraireSession>(), &ParametresGrille()));

    // School life

    // Competences

    // Internships
    AjouterRequetes(new TRequetesVisuMetier(this, &Xi<TXiMetier>()));
    AjouterRequetes(new TRequetesVisuDomaineProfessionnel(this, &Xi<TXiDomaineProfessionnel>()));
    AjouterRequetes(new TRequetesVisuSiegeSocial(this, &Xi<TXiSiegeSocial>(), &Xi<TXiCompagnieAssurance>(),
                                                 &Requetes<TRequetesVisuCoordonnees>()));
    AjouterRequetes(new TRequetesVisuEntreprise(
        this, &Xi<TXiEntreprise>(), &Requetes<TRequetesVisuSiegeSocial>(), &Xi<TXiCompagnieAssurance>(),
        &Requetes<TRequetesVisuMetier>(), &Xi<TXiRelationEntrepriseMetier>(),
        &Requetes<TRequetesVisuDomaineProfessionnel>(), &Requetes<TRequetesVisuCoordonnees>()));
    AjouterRequetes(new TRequetesVisuResponsableEntreprise(this, &Xi<TXiEntreprise>(),
                                                           &Requetes<TRequetesVisuCoordonnees>(),
                                                           &Requetes<TRequetesVisuCivilite>(),
                                                           &Xi<TXiFonctionEntreprise>(), &Xi<TXiMaitreDeStage>()));
    AjouterRequetes(
        new TRequetesVisuAuthentifiantMaitreDeStage(this, &Requetes<TRequetesAuthentifiantMaitreDeStage>()));
    AjouterRequetes(new TRequetesVisuMaitreDeStage(
        this, &Requetes<TRequetesVisuAuthentifiantMaitreDeStage>(), &Requetes<TRequetesVisuCivilite>(),
        &Requetes<TRequetesVisuCoordonnees>(), &Requetes<TRequetesVisuEntreprise>(), &Xi<TXiMaitreDeStage>(),
        &Xi<TXiFonctionEntreprise>()));
}

TXiClientServeur_* TBaseXiAmb::TableParGenreRessource(TypeGenreRessource AGenre) const {
    return const_cast<TBaseXiAmb*>(this)->AssociationGenres().TableDuGenre(&TypeInfoTypeGenreRessource,
                                                                          uint32_t(AGenre));
}

TXiClientServeur_* TBaseXiAmb::TableParGenreArticleDispo(TypeGenreArticleDispo AGenre) const {
    return const_cast<TBaseXiAmb*>(this)->AssociationGenres().TableDuGenre(&TypeInfoTypeGenreArticleDispo,
                                                                          uint32_t(AGenre));
}

TXiClientServeur_* TBaseXiAmb::TableParGenreFamille(TypeGenreFamille AGenre) const {
    return const_cast<TBaseXiAmb*>(this)->AssociationGenres().TableDuGenre(&TypeInfoTypeGenreFamille,
                                                                          uint32_t(AGenre));
}

TXiClientServeur_* TBaseXiAmb::TableParParticipantConseil(TypeParticipantConseil AGenre) const {
    return const_cast<TBaseXiAmb*>(this)->AssociationGenres().TableDuGenre(&TypeInfoTypeParticipantConseil,
                                                                          uint32_t(AGenre));
}

TXiClientServeur_* TBaseXiAmb::TableParGenreConvocationConseil(TypeGenreConvocationConseil AGenre) const {
    return const_cast<TBaseXiAmb*>(this)->AssociationGenres().TableDuGenre(&TypeInfoTypeGenreConvocationConseil,
                                                                          uint32_t(AGenre));
}

TXiClientServeur_* TBaseXiAmb::TableParGenreRencontre(TypeGenreRencontre AGenre) const {
    return const_cast<TBaseXiAmb*>(this)->AssociationGenres().TableDuGenre(&TypeInfoTypeGenreRencontre,
                                                                          uint32_t(AGenre));
}

TXiClientServeur_* TBaseXiAmb::TableParGenreRessourceEx(TypeGenreRessourceEx AGenre) const {
    return const_cast<TBaseXiAmb*>(this)->AssociationGenres().TableDuGenre(&TypeInfoGenreRessourceEx,
                                                                          uint32_t(AGenre));
}

std::vector<std::type_index> TBaseXiAmb::ClassesTablesAPurger() {
    std::vector<std::type_index> classes;
    for (const char* nom : {"Coordonnees", "Authentifiant", "ContraintesProfesseur", "ContraintesClasse",
                            "ContenuDeCours", "TravailAFaire"})
        if (TXiClientServeur_* t = TableDeNom(nom))
            classes.push_back(t->ClasseTable());
    return classes;
}

void TBaseXiAmb::InitialiserParametres(const TypeParametresGrilleNouvelleBase& AGrille) {
    FParametresAbsenceEleve->Reinitialiser();
    FParametresGrille->InitialiserDepuis(AGrille);
    FParametresAnnee->Reinitialiser();
    FParametresBrevet->Reinitialiser();
    FParametresCalculateur->Reinitialiser();
    FParametresConfiguration->Reinitialiser();
    FParametresContact->Reinitialiser();
    FParametresDEP->Reinitialiser();
    FParametresExportNotanet->Reinitialiser();
    FParametresGEP->Reinitialiser();
    FParametresIdentite->Reinitialiser();
    FParametresImpression->Reinitialiser();
    FParametresLibelle->Reinitialiser();
    FParametresMonoposte->Reinitialiser();
    FParametresNotation->Reinitialiser();
    FParametresPrevisionnel->Reinitialiser();
    FParametresVesmarin->Reinitialiser();
    FParametresPropriete->Reinitialiser();
    FParametresRessources->Reinitialiser();
    FParametresSite->InitialiserSelonPlaces(AGrille.SequencesParJour * AGrille.PlacesParSequence);
    FParametresStatistiques->Reinitialiser();
    FParametresTachesAuto->Reinitialiser();
}

void TBaseXiAmb::ReinitialiserParametres() {
    TBaseXi::ReinitialiserParametres();
    TypeParametresGrilleNouvelleBase grille;
    grille.InitSelonPays();
    InitialiserParametres(grille);
}

void TBaseXiAmb::MettreAJourApresLecture() {
    TBaseXi::MettreAJourApresLecture();
    TXiCours& cours = Xi<TXiCours>();
    for (const uint32_t n : cours.Numeros()) {
        TypeCours c;
        cours.LireArticle(n, c);
        const bool regulier = c.StatutCours == TypeStatutCours::EnseignementNormal;
        const bool automatique =
            regulier && Requetes<TRequetesAlternance>().GetAlternanceDuCours(c) == c.NumeroAlternance;
        if (automatique == c.AlternanceAutomatique && regulier == c.DansDomaine)
            continue;
        c.AlternanceAutomatique = automatique;
        c.DansDomaine = regulier;
        cours.Modifier(n, c);
    }
}

void TBaseXiAmb::PurgerArticlesOrphelins() {
    TBaseXi::PurgerArticlesOrphelins();
    auto& dossiers = Xi<TXiDossierMedical>();
    auto& eleves = Xi<TXiEleve>();
    auto& relations = Xi<TXiRelationDossierInfoMedical>();
    for (const uint32_t n : dossiers.Numeros()) {
        if (eleves.GetNumerosParDossierMedical(n).size() != 0)
            continue;
        for (const uint32_t r : relations.ListerParDossier(n))
            relations.Supprimer(r);
        dossiers.Supprimer(n);
    }
}

} // namespace vsm
