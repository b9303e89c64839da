#include "model/tables/TableAmb_AutorisationProfesseur.h"

#include "model/tables/I_ConversionDroitProfDeTEV.h"

namespace vsm {

uint32_t TXiAutorisationProfesseur::ChercherParLibelle(const QString& ALibelle) {
    TypeAutorisationProfesseur cle;
    cle.Libelle = ALibelle;
    return IndexLibelle()->ChercherPremier(cle);
}

uint32_t TXiAutorisationProfesseur::ChercherParOrigine(TypeOrigineCreationAutorisationProfesseur AOrigine) {
    if (AOrigine == OCAPr_Utilisateur)
        return 0;
    TypeAutorisationProfesseur cle;
    cle.OrigineCreation = AOrigine;
    return IndexOrigineCreation()->ChercherPremier(cle, 1);
}

void TXiAutorisationProfesseur::AutorisationsParDefaut(TypeAutorisationModeEnseignant& AAutorisations) {
    TypeAutorisationModeEnseignant& a = AAutorisations;
    a = TypeAutorisationModeEnseignant{};
    a.SaisieNotes = true;
    a.MasquerAppreciation = true;
    a.AccesOrientation = true;
    a.AccesDossierEleve = true;
    a.AccesHistorique = true;
    a.AccesAgenda = true;
    a.AccesMenu = true;
    a.AccesAssistantSaisie = true;
    a.AccesNotesEtDevoirs = true;
    a.ModifierFicheService = true;
    a.AccesEmploiDuTemps = true;
    a.AccesFicheResponsables = true;
    a.AccesExportICAL = true;
    a.ModifierFicheProf = true;
    a.AccesIdentifiantConnexion = true;
    a.AutAbsence.AfficherSaisieAppelEtVS = true;
    a.AutAbsence.AccederAuxEvenementsAutresCours = true;
    a.AutAbsence.SaisieObservation = true;
    a.AutAbsence.SaisieDefautCDC = true;
    a.AutAbsence.SaisieExclusion = true;
    a.AutCahierDeTexte.SaisieCahierDeTexte = true;
    a.AutCahierDeTexte.JoindreDocument = true;
    a.AutCahierDeTexte.TailleMaxDocJoint = 5000;
    a.AutNet.AccesActualites = true;
    a.AutCompetence.SaisirCompetences = true;
    a.AutCompetence.SaisirPilier1 = true;
    a.AutCompetence.SaisirNiveauA2 = true;
    a.AutCompetence.SaisirPilier3 = true;
    a.AutCompetence.SaisirPilier4 = true;
    a.AutCompetence.SaisirPilier5 = true;
    a.AutCompetence.SaisirPilier6 = true;
    a.AutCompetence.SaisirPilier7 = true;
    a.AutCompetence.SaisirPilierPerso = true;
    a.AutCompetence.SaisirEvaluations = true;
}

void TXiAutorisationProfesseur::InitialiserAutVesmarinPredefini(TypeAutorisationVesmarin& AAutorisations) {
    AAutorisations.SaisieNotes = true;
    AAutorisations.AccesOrientation = true;
    AAutorisations.AccesHistorique = true;
    AAutorisations.AccesAssistantSaisie = true;
    AAutorisations.SaisirNiveauA2 = true;
    AAutorisations.CreationSousService = false;
    AAutorisations.AccesCorrecteurOrthographique = false;
}

void TXiAutorisationProfesseur::InitialiserArticleVide(TypeAutorisationProfesseur& AArticle) {
    TXiAutorisationProfesseur_Base::InitialiserArticleVide(AArticle);
    AArticle.OrigineCreation = OCAPr_Utilisateur;
    AutorisationsParDefaut(AArticle.AutModeEnseignant);
    AutorisationsParDefaut(AArticle.AutInternet);

    AArticle.AutVesmarin.SaisieNotes = true;
    AArticle.AutVesmarin.CreationSousService = true;
    AArticle.AutVesmarin.AccesAssistantSaisie = true;
    AArticle.AutVesmarin.AccesCorrecteurOrthographique = true;

    AArticle.AutModeEnseignant.CreationSousService = true;
    AArticle.AutModeEnseignant.AccesPhotoEleve = true;
    AArticle.AutModeEnseignant.AccesCorrecteurOrthographique = true;

    AArticle.AutInternet.AutoriserTelechargementClient = true;
    AArticle.AutInternet.AccesPageAccueil = true;
    AArticle.AutInternet.AccesVacances = true;

    // Without a registered conversion the profile starts with no timetable-product right.
    if (IPtr<IConversionDroitProfDeTEV> conversion = GetConversionDroitProfDeTEV())
        AArticle.AutTev = conversion->DroitsTEVParDefaut(AArticle.OrigineCreation);

    AArticle.DeconnexionAuto = true;
    AArticle.DelaiDeconnexion = 1800;
}

} // namespace vsm
