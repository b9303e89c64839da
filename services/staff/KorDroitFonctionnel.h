#pragma once
// Who is working in the program, and what that person may see or change.
//
// The state is the connected teacher (an article of the current base's
// teachers table, 0 for none), its Ident, and whether it is main teacher of a
// class. From it come a few roles; each predicate combines them with one of
// three stores of rights: the connected teacher's authorisation profile, the
// connected user's rights record (chosen by the login the connected-user
// manager holds) and the access-mode flags of the open base.
//
// In this single-user edition nobody connects as a staff member and the
// school-administration role is always off.
//
// Every function here only reads (except the setters), never raises and may
// be called at any time, also with no base open. Main thread only.

#include "model/tables/Type_LoginChiffre.h"
#include "services/staff/DroitsUtilisateur.h"
#include "store/commands/UtilisateurConnecte.h"

#include "platform/rtl/DateTime.h"

#include <cstdint>
#include <span>

namespace vsm {

// What the connected-user manager tells of the user it holds, for the rights
// questions; the manager registered under IGestionUtilisateurConnecte answers
// it when it keeps a users-base login. Without it the login is empty.
struct ILectureUtilisateurConnecte : IInterface {
    static constexpr TGUID IID = "{6C0E5E6B-3B8F-4E84-9C2B-5A7D0E1F4B21}"_guid;
    // The connected user's login, scrambled; empty when none.
    virtual TypeLoginChiffre LoginUtilisateurConnecte() = 0;
};

namespace KorDroitFonctionnel {

// --- State
uint32_t ProfesseurConnecte();
// Sets the connected teacher and nothing else.
void AffecterProfesseurConnecte(uint32_t ANumeroProfesseur);
uint32_t IdentProfesseurConnecte();
void AffecterIdentProfesseurConnecte(uint32_t AIdent);
// Sets the connected teacher (0: none), switches the level-average option of
// the graphs on exactly when nobody is connected, and clears the
// main-teacher flag.
void ChangerProfesseurConnecte(uint32_t ANumeroProfesseur);
// With AUtiliserConnecte the connected teacher is asked about, else
// ANumeroProfesseur: the flag is set when that teacher is main teacher of at
// least one class of the current base; for no teacher it is cleared.
void ActualiserEstProfesseurPrincipal(bool AUtiliserConnecte, uint32_t ANumeroProfesseur);
bool EstProfesseurPrincipal();
void AffecterEstProfesseurPrincipal(bool AValeur);
// Back to the state of a program that has just started: no teacher, Ident 0,
// flag and option of the graphs off. (The application's interface step then
// makes teacher 1 the connected teacher.)
void ReinitialiserEtat();

// The level-average option of the graph options, shared by every graph.
bool OptionMoyenneNiveauGraphe();
void AffecterOptionMoyenneNiveauGraphe(bool AValeur);

// Nobody connects as a staff member in this edition: always 0.
uint32_t IdentPersonnelConnecte();
uint32_t PersonnelConnecte();
// Kind 3 and the teacher when a teacher is connected; else kind 0 and no
// article. Always true.
bool UtilisateurConnecte(uint32_t& ANumero, uint8_t& AGenre);

// --- Roles
bool ProfesseurEstConnecte();
// The default teacher of the loaded base is connected (with no base: teacher 1).
bool EstAdministrateur();
// A teacher after the default teacher (with no base: after teacher 1).
bool EstProfesseurOrdinaire();
bool NiProfesseurNiPersonnel();
bool AucunUtilisateurConnecte();
bool AutoriseAdministration();
bool EstAdministrateurEtablissement();
bool PersonnelEstConnecte();

// --- The connected user's rights
// The rights of the group of the connected user's login in the users base:
// the GA_Modif defaults for an empty login, the GA_Consult defaults for a
// login whose user or group is not found.
void DroitsUtilisateurConnecte(TypeDroitsUtilisateur& ADroits);
// GA_Modif for an empty login, the group's level when the user and its group
// are found, GA_Consult for any other login.
TypeGenreAutorisation GenreAutorisationUtilisateurConnecte();
// No teacher connected, a login, and the user belongs to the group "CPE",
// "Infirmier(e)" or "Conseil de classe".
bool EstUtilisateurCPE();
bool EstUtilisateurInfirmier();
bool EstUtilisateurConseilDeClasse();

// --- Store 3: flag k (0 to 23) of the access mode of the current base; true
// for a flag no mode restricts; false with no base loaded.
bool DroitModeAcces(uint32_t AFlag);
// The current base is loaded.
bool BaseChargee();

// --- Profile readers: a field of the teacher's authorisation profile (the
// profile table's empty record for a teacher without a readable profile).
// False with no base, no profile table or teacher 0, unless said otherwise.
// AGenre: 1 this program, 2 the teacher's entry in the school's clients, 3 internet.
bool ProfesseurAutoriseSaisieNotes(uint32_t ANumeroProfesseur, uint32_t AGenre);
// True when no teacher is connected or the connected teacher is number 1.
bool ProfesseurConnecteAutoriseSaisieNotes(uint32_t AGenre);
bool AutoriseSaisieNotesVesmarin();
bool ProfesseurAutoriseSaisieNotesVesmarin(uint32_t ANumeroProfesseur);
bool ProfesseurAutoriseCreationSousService(uint32_t ANumeroProfesseur);
bool ProfesseurAccedeServicesAutresProfs(uint32_t ANumeroProfesseur, bool AInternet);
bool ProfesseurAutoriseModifAppAutresProfs(uint32_t ANumeroProfesseur);
bool ProfesseurVoitAppreciations(uint32_t ANumeroProfesseur, bool AInternet);
bool ProfesseurAutoriseSaisieAppGenerale(uint32_t ANumeroProfesseur);
// These three answer only for a main teacher (the main-teacher flag).
bool ProfesseurAutoriseImpressionBulletin(uint32_t ANumeroProfesseur);
bool ProfesseurAutoriseModifierMaquetteReleve(uint32_t ANumeroProfesseur);
bool ProfesseurAccedeModeConseilDeClasse(uint32_t ANumeroProfesseur);
bool ProfesseurAccedeToutesAbsences(uint32_t ANumeroProfesseur);
// These three answer true for teacher 0.
bool ProfesseurAutoriseCreerMotifPunition(uint32_t ANumeroProfesseur);
bool ProfesseurSaisieAbsencesNonLimitee(uint32_t ANumeroProfesseur);
bool ProfesseurAutoriseSaisieAbsenceOuverte(uint32_t ANumeroProfesseur);
bool ProfesseurAccedeOrientation(uint32_t ANumeroProfesseur);
bool ProfesseurAccedeOrientationOuPP(uint32_t ANumeroProfesseur);
bool ProfesseurAutoriseSaisieOrientation(uint32_t ANumeroProfesseur);
// The student of that Ident exists, the profile grants orientation entry and
// the teacher is main teacher of the student's class today.
bool ProfesseurAutoriseSaisieOrientationEleve(uint32_t ANumeroProfesseur, uint32_t AIdentEleve);
bool ProfesseurAutoriseImportVesmarin(uint32_t ANumeroProfesseur);
bool ProfesseurAccedeHistorique(uint32_t ANumeroProfesseur);
bool ProfesseurAccedeAssistantSaisie(uint32_t ANumeroProfesseur);
// AGenre 1 this program, 2 the school's clients.
bool ProfesseurAccedeCorrecteurOrthographique(uint32_t ANumeroProfesseur, uint32_t AGenre);
bool ProfesseurAccedeCorrecteurOrthographiqueVesmarin(uint32_t ANumeroProfesseur);
bool ProfesseurAutoriseModifierFicheService(uint32_t ANumeroProfesseur);
// Never in this edition.
bool ProfesseurAccedeToutBulletin(uint32_t ANumeroProfesseur);
bool ProfesseurAccedeDossierEleve(uint32_t ANumeroProfesseur);
bool ProfesseurAccedeDossierVieScolaire(uint32_t ANumeroProfesseur);
bool ProfesseurAccedeIdentifiantsConnexion(uint32_t ANumeroProfesseur);
// Always in this edition.
bool ProfesseurAccedeSaisieDesNotes(uint32_t ANumeroProfesseur);
// The profile's label; empty when it does not exist.
void LibelleProfil(uint32_t ANumeroProfil, QString& ALibelle);
// The same for the profile table's current article.
void LibelleProfilCourant(QString& ALibelle);

// --- The predicates screens, lists, print jobs, imports and services ask
// before they show, enable or perform something. Constant answers are those
// of this edition.

// Student data and the student record
bool AutoriseGroupeDonnees();
bool EstAccesRestreintEleves();
bool AutoriseIdentiteEleve();
bool AutoriseResponsablesEleve();
bool AutoriseModificationIdentiteEleve();
bool AutoriseVieScolaireEleve();
bool AutoriseStagesEleve();
bool AutoriseEmploiDuTempsEleve();
bool AutoriseReleveEleve();
bool AutoriseCompetencesEleve();
bool AutoriseB2iEleve();
bool AutoriseBulletinEleve();
bool AutoriseSuiviPluriannuelEleve();
bool AutoriseFicheBrevetEleve();
bool AutoriseOrientationEleve();
bool AutoriseInfirmerieEleve();
bool AutoriseDossierMedicalEleve();
bool AutoriseDispensesEleve();
bool AutoriseAbsencesEleve();
bool AutoriseSanctionsEleve();
bool AutoriseTrombinoscope();
bool AutorisePhotosEleves();
bool AutoriseModificationPhotos();
bool AutoriseModificationGroupesGAEV();
bool AutoriseProfilEleve();

// Teachers, staff, inspectors, guardians and logins
bool AutoriseIdentifiantsResponsables();
bool AutoriseIdentifiantsProfesseurs();
bool AutoriseModificationProfesseurs();
bool AutoriseOngletAutorisationsProfesseur();
bool AutoriseModificationAutorisationsProfesseurs();
bool AutoriseModificationAutorisationsPersonnels();
bool AutoriseAbsencesProfesseur();
bool AutoriseEmploiDuTempsProfesseur();
bool AutoriseEmploiDuTempsClasse();
bool AutoriseEmploiDuTempsGroupe();
bool AutoriseListePersonnels();
bool AutoriseAutorisationsPersonnels();
bool AutoriseIdentifiantsPersonnels();
bool AutoriseInspecteurs();
bool AutoriseModificationInspecteurs();
bool AutoriseEmploiDuTempsSalle();
bool AutoriseIdentifiantsConnexion();
bool AutoriseTrombinoscopeEquipe();

// Services, assessments and grade entry
bool AutoriseServicesOnglets();
bool AutoriseCreationServices();
bool AutoriseSuppressionServices();
bool AutoriseModificationFicheService();
bool AutoriseExportProgressions();
bool AutoriseSaisieParMatiere();
bool AutoriseSaisieParProfesseur();
bool AutoriseSaisieParClasse();
bool AutoriseSaisieParGroupe();
bool AutoriseSaisieNotes();
bool AutoriseModificationAttributsDevoirs();

// Report cards, grades reports, appreciations and class council. "Current"
// is the article under the cursor of the services, students or classes table.
bool AutoriseReleveDeNotes();
bool AutoriseAppreciationsReleve();
bool AutoriseImpressionReleve();
bool AutoriseMaquetteReleve();
bool AutoriseConseilDeClasse();
bool AutorisePersonnalisationBulletin();
bool AutoriseMaquetteBulletin();
bool AutoriseMaquetteBulletinOnglet();
bool AutoriseSaisieAppreciationsBulletin();
bool AutoriseSaisiePiedDeBulletin();
bool AutoriseVerificationBulletin();
bool AutoriseImpressionBulletin();
bool AutoriseAssistantSaisie();
bool AutoriseAppreciationGenerale();
bool AutoriseAppreciationGeneraleEleve(uint32_t ANumeroEleve);
bool AutoriseAppreciationGeneraleClasse(uint32_t ANumeroClasse);
bool AutoriseAppreciationServiceEleve(uint32_t ANumeroService, uint32_t ANumeroEleve);
bool AutoriseAppreciationServiceCourant();
// The current service takes appreciations (a subject service, or one whose
// appreciations are kept per sub-service) and the current class may get them.
bool AutoriseAppreciationServiceClasseCourante();
bool AutoriseAppreciationServiceClasse(uint32_t ANumeroClasse);
bool AutoriseAppreciationServiceClasses(std::span<const uint32_t> AClasses);
// AGenre 2: the numbers are classes; 1: groups, each standing for the classes
// its students attend over the period; any other kind answers false.
bool AutoriseAppreciationServiceGroupes(uint32_t AGenre, std::span<const uint32_t> ANumeros, TDateTime ADebut,
                                        TDateTime AFin);
bool AutoriseAppreciationAnnuelleService();
bool AutoriseAppreciationReleveGenerale();
bool AutoriseAppreciationReleveService();
bool AutoriseAppreciationBrevetAutresProfs();
bool AutoriseAppreciationBrevetGenerale();
bool AutoriseAvisConseilDeClasse();
bool AutoriseAvisConseilDeClasseBulletin();
bool AutoriseBulletinServiceProfesseur();
bool AutoriseModeConseilDeClasse();
bool AutorisePhotoConseilDeClasse();
bool AutoriseConseilBulletin();
bool AutoriseConseilAppreciationGenerale();
bool AutoriseConseilAppreciationGeneraleEleve(uint32_t ANumeroEleve);
bool AutoriseConseilAppreciationGeneraleClasse(uint32_t ANumeroClasse);
bool AutoriseConseilAppreciationService();
bool AutoriseConseilAppreciationServiceClasse();
bool AutoriseConseilReleve();
bool AutoriseConseilCompetences();
bool AutoriseConseilGraphe();
bool AutoriseConseilSuiviPluriannuel();
bool AutoriseConseilOrientations();
bool AutoriseConseilVieScolaire();
bool AutoriseConseilCompteRendu();
bool AutoriseConseilLivretScolaire();
bool AutoriseConseilSaisieOrientation();
bool AutoriseConseilSaisieOrientationEleve();
bool AutoriseConseilDossiers();

// Results, competences, national exam, school record booklet and orientation
bool AutoriseImpressionFicheBrevet();
bool AutoriseNiveauxAcquisition();
bool AutoriseOptionsCompetences();
bool AutoriseAffectationCompetences();
bool AutoriseModificationPaliers();
bool AutoriseValidationCompetences();
bool AutoriseCompetencesDocuments();
bool AutoriseBilanB2i();
bool AutoriseSaisieItemsCompetences();
bool AutoriseSaisieCompetences();
bool AutoriseRecapitulatifCompetences();
bool AutoriseSocle();
bool AutorisePilierPerso();
bool AutoriseBilanClasseCompetences();
bool AutoriseGroupeResultats();
bool AutoriseResultats();
bool AutoriseResultatsEtablissement();
bool AutoriseResultatsProfesseur();
bool AutoriseResultatsGroupe();
bool AutoriseSimulation();
bool AutoriseResultatsTableau();
bool AutoriseZentil();
bool AutoriseBilanAnnuel();
bool AutoriseSuiviPluriannuel();
bool AutoriseBrevet();
bool AutoriseModificationBrevet();
bool AutoriseModificationB2i();
bool AutoriseModificationNiveauA2();
bool AutoriseSaisieCoefficientsSimulation();
// The teacher is main teacher of the class or may see other teachers' services.
bool EstProfesseurPrincipalOuAccesAutresProfs(uint32_t ANumeroProfesseur, uint32_t ANumeroClasse);
bool AutoriseLivretScolaire();
bool AutoriseModificationLivretScolaire();
bool AutoriseOrientations();
bool AutoriseSaisieOrientation();
bool AutoriseSaisieOrientationEleve();
bool AutoriseEtablissementsAccueil();

// School life, follow-up files and internships
bool AutoriseDossiersEleve();
bool AutoriseConvocationVieScolaire();
bool AutoriseMotifsDossier();
bool AutoriseSaisieStageEleve();
bool AutoriseIdentifiantsMaitresDeStage();
bool AutoriseListeStagiaires();
bool AutoriseStagesAnciens();
bool AutoriseModificationStagiaires();
bool AutoriseModificationStage();
bool AutoriseModificationMaitreDeStage();
// True with no teacher connected; otherwise the internship-teacher relation
// must exist, still be registered, and be the connected teacher's.
bool AutoriseStageDuProfesseur(uint32_t ANumeroRelationStageProfesseur);
bool AutoriseGrilleAbsences();
bool AutoriseSaisieAbsencesToutesSemainesPassees();
bool AutoriseModificationAbsencesTableauDeBord();
bool SaisieAbsencesLimiteeDansLeTemps();
// The week counts of the connected user's rights record.
uint32_t NombreSemainesSaisieAbsencesAvant();
uint32_t NombreSemainesSaisieAbsencesApres();
bool AutoriseSaisieAbsences();
bool AutoriseSaisieAbsencesDemiPension();
bool AutoriseSaisieAbsencesInternat();
bool AutoriseSaisieFeuilleAppel();
bool EstSaisieAppelRestreinte();
bool EstSaisieAppelEtendue();
bool AutoriseSaisieDefautCarnet();
bool AutoriseSaisieObservationsParents();
bool AutoriseSaisieAutresObservations();
bool AutoriseObservationsEleve();
bool AutoriseModificationObservationsEleve();
bool AutoriseCorrespondanceEleve();
bool AutoriseModificationCorrespondanceEleve();
bool AutoriseSaisieExclusion();
bool AutoriseSaisieAutrePunition();
bool ExisteSaisieObservations();
bool AutoriseCorrespondanceUtilisee();
bool AutoriseCorrespondanceModifiee();
bool AutoriseSaisiePassageInfirmerie();
bool AutoriseModificationMotifsAbsences();
bool AutorisePunitions();
bool AutoriseMotifsPunitions();
bool AutoriseExclusionsCours();
bool AutoriseModificationExclusionsCours();
bool AutoriseModificationParametresPunitions();
bool AutoriseSanctions();
bool AutoriseModificationSanctions();
bool AutoriseEnvoiSanctions();
bool AutoriseEnvoiSMSSanctions();
bool AutoriseParametresPunitionsSanctions();
bool AutoriseEnvoiSMSAbsences();

// Settings, menus, mailing and miscellaneous
bool AutoriseRestauration();
bool AutorisePublipostageListesEleves();
bool AutoriseEnvoiSMSListesEleves();
bool AutorisePublipostageListeProfesseurs();
bool AutoriseEnvoiSMSListeProfesseurs();
bool AutorisePublipostageListePersonnels();
bool AutoriseEnvoiSMSListePersonnels();
bool AutorisePublipostageListeInspecteurs();
bool AutoriseEnvoiSMSListeInspecteurs();
bool AutoriseCahierDeTextes();
bool AutoriseSaisieCahierDeTextesParProfesseur();
bool AutoriseImportMenus();
bool AutoriseGrilleHoraire();
bool AutorisePublipostage();
bool AutorisePublipostageResponsables();
bool AutorisePublipostageProfesseurs();
bool AutorisePublipostagePersonnels();
bool AutoriseParametresPays();
bool AutoriseEnvoiSMS();
bool AutoriseImportASCII();
bool AutoriseImportFichiersProfesseurs();
bool AutoriseGenerationFichiersProfesseurs();
bool AutoriseBasesMinistere();
bool AutoriseImportAppartenancesTev();
bool AutoriseImportTablesVieScolaire();
bool AutoriseCorrecteurOrthographique();
bool EstUtilisateurInfirmerieSeule();
bool AutoriseEnvoiEmail();
bool AutoriseEnvoiEmailEleves();
bool AutoriseEnvoiEmailProfesseurs();
bool AutoriseEnvoiEmailPersonnels();
bool AutoriseEnvoiEmailResponsables();
bool AutoriseImpressionEmploiDuTemps();
bool AutoriseLogoEtablissement();

// Asked by the rights of the kinds of data
bool AutoriseProduitKvEleves();
bool AutoriseProduitKvVieScolaire();
bool AutoriseProduitKvPhotos();
bool AutoriseProduitKvPersonnels();
bool AutoriseProduitKvStages();

} // namespace KorDroitFonctionnel

} // namespace vsm
