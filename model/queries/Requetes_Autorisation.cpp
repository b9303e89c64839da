#include "model/queries/Requetes_Autorisation.h"

#include "model/queries/Requetes_EquipePedagogique.h"
#include "model/tables/TableAmb_AutorisationProfesseur.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_PilierDeCompetence.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_Service.h"

#include <algorithm>

namespace vsm {

TRequetesAutorisation::TRequetesAutorisation(TBaseXi* ABase, TParametresAnnee* AParametresAnnee,
                                             TRequetesEquipePedagogique* ARequetesEquipePedagogique,
                                             TRequetesGroupe* ARequetesGroupe, TXiService* AXiService,
                                             TXiPilierDeCompetence* AXiPilierDeCompetence, TXiClasse* AXiClasse,
                                             TXiProfesseur* AXiProfesseur, TXiPersonnel* AXiPersonnel,
                                             TXiAutorisationProfesseur* AXiAutorisationProfesseur,
                                             TXiAutorisationPersonnel* AXiAutorisationPersonnel,
                                             TParametresConfiguration* AParametresConfiguration)
    : TRequetesXi(ABase), FParametresAnnee(AParametresAnnee), FRequetesEquipePedagogique(ARequetesEquipePedagogique),
      FRequetesGroupe(ARequetesGroupe), FXiService(AXiService), FXiPilierDeCompetence(AXiPilierDeCompetence),
      FXiClasse(AXiClasse), FXiProfesseur(AXiProfesseur), FXiPersonnel(AXiPersonnel),
      FXiAutorisationProfesseur(AXiAutorisationProfesseur), FXiAutorisationPersonnel(AXiAutorisationPersonnel),
      FParametresConfiguration(AParametresConfiguration) {}

bool TRequetesAutorisation::LireProfil(uint32_t AProfesseur, TypeAutorisationProfesseur& AProfil) const {
    // An unknown person gets no right rather than the default profile's.
    TypeProfesseur prof;
    if (AProfesseur == 0 || !FXiProfesseur->LireArticleSiExiste(AProfesseur, prof)) {
        AProfil = TypeAutorisationProfesseur{};
        return false;
    }
    // A missing profile reads as the freshly initialised one.
    FXiAutorisationProfesseur->LireArticleSiExiste(prof.NumeroAutorisation, AProfil);
    return true;
}

bool TRequetesAutorisation::LireModeEnseignant(uint32_t AProfesseur, TypeInfoBaseTypeApplication AApplication,
                                               bool AClientSeulement, TypeAutorisationModeEnseignant& ADroits) const {
    ADroits = TypeAutorisationModeEnseignant{};
    if (AClientSeulement && AApplication != IBTA_ServeurHTTP && AApplication != IBTA_Client)
        return false;
    TypeAutorisationProfesseur profil;
    if (!LireProfil(AProfesseur, profil))
        return false;
    ADroits = AApplication == IBTA_ServeurHTTP ? profil.AutInternet : profil.AutModeEnseignant;
    return true;
}

bool TRequetesAutorisation::EstDansEquipe(uint32_t AProfesseur, uint32_t AClasse) {
    TCardinalDynArray equipe;
    FRequetesEquipePedagogique->GetProfesseursDeClasse(
        AClasse, true, true, TypeEnsembleStatut(1u << uint8_t(TypeStatutCours::EnseignementNormal)), equipe);
    return std::binary_search(equipe.begin(), equipe.end(), AProfesseur);
}

bool TRequetesAutorisation::ProfAutoriseSaisieStage(uint32_t AProfesseur, uint32_t AClasse) {
    TypeAutorisationProfesseur profil;
    if (!LireProfil(AProfesseur, profil))
        return false;
    const auto& droits = profil.AutModeEnseignant.AutStage;
    if (!droits.SaisieStage)
        return false;
    if (!droits.LimiterSaisieEleves && !droits.LimiterSaisieClasse)
        return true;
    if (droits.LimiterSaisieEleves && EstDansEquipe(AProfesseur, AClasse))
        return true;
    return droits.LimiterSaisieClasse && FXiClasse->EstProfPrincipal(AClasse, AProfesseur, 0);
}

bool TRequetesAutorisation::ProfAutoriseConsultationStage(uint32_t AProfesseur, uint32_t AClasse) {
    TypeAutorisationProfesseur profil;
    if (!LireProfil(AProfesseur, profil))
        return false;
    const auto& droits = profil.AutModeEnseignant.AutStage;
    if (!droits.ConsulterStage)
        return false;
    if (!droits.LimiterConsultEleves)
        return true;
    return EstDansEquipe(AProfesseur, AClasse);
}

bool TRequetesAutorisation::ProfAutoriseModifAppAutresProfs(uint32_t AProfesseur) const {
    TypeAutorisationProfesseur profil;
    return LireProfil(AProfesseur, profil) && profil.AutVesmarin.AutProfPrincipal.ModifAppAutresProfs;
}

bool TRequetesAutorisation::ProfPeutSaisirAppreciation(uint32_t AProfesseur, uint32_t AService,
                                                       uint32_t AClasse) const {
    if (AProfesseur == 0)
        return false;
    if (FXiService->EstProfesseurDuService(AService, AProfesseur))
        return true;
    return FXiClasse->EstProfPrincipal(AClasse, AProfesseur, 0) && ProfAutoriseModifAppAutresProfs(AProfesseur);
}

bool TRequetesAutorisation::ProfAccedeSimulation(uint32_t AProfesseur) const {
    TypeProfesseur prof;
    if (AProfesseur == 0 || !FXiProfesseur->LireArticleSiExiste(AProfesseur, prof))
        return false;
    TypeAutorisationProfesseur profil;
    if (prof.NumeroAutorisation == 0 || !FXiAutorisationProfesseur->LireArticleSiExiste(prof.NumeroAutorisation, profil))
        return false;
    return profil.AutModeEnseignant.AccesSimulation;
}

bool TRequetesAutorisation::ProfAutorisePilier(uint32_t AProfesseur, uint32_t APilier) const {
    if (AProfesseur == 0 || APilier == 0)
        return false;
    auto& p = *FXiPilierDeCompetence;
    if (p.EstPilierLangFranc(APilier))
        return ProfAutorisePilierLangFranc(AProfesseur);
    if (p.EstPilierLVE(APilier))
        return ProfAutorisePilierLVE(AProfesseur);
    if (p.EstPilierMath(APilier))
        return ProfAutorisePilierMath(AProfesseur);
    if (p.EstPilierCSCT(APilier))
        return ProfAutorisePilierCSCT(AProfesseur);
    if (p.EstPilierInfCom(APilier))
        return ProfAutorisePilierInfCom(AProfesseur);
    if (p.EstPilierHuman(APilier))
        return ProfAutorisePilierHuman(AProfesseur);
    if (p.EstPilierCiviq(APilier))
        return ProfAutorisePilierCiviq(AProfesseur);
    if (p.EstPilierAutoIni(APilier))
        return ProfAutorisePilierAutoIni(AProfesseur);
    if (p.EstPersonnalise(APilier))
        return ProfAutorisePiliersPersonnalises(AProfesseur);
    return false;
}

bool TRequetesAutorisation::ProfAutorisePilierLVE(uint32_t AProfesseur) const {
    TypeAutorisationProfesseur profil;
    return LireProfil(AProfesseur, profil) && profil.AutVesmarin.SaisirNiveauA2;
}

bool TRequetesAutorisation::ProfAutorisePublicationDossier(uint32_t AProfesseur,
                                                           TypeInfoBaseTypeApplication AApplication) const {
    TypeAutorisationModeEnseignant droits;
    return LireModeEnseignant(AProfesseur, AApplication, false, droits) &&
           droits.AutDossierVieScolaire.SaisiePublicationDossierVieScolaire;
}

bool TRequetesAutorisation::ProfAutorisePublicationDossierFiche(uint32_t AProfesseur,
                                                                TypeInfoBaseTypeApplication AApplication) const {
    return ProfAutorisePublicationDossier(AProfesseur, AApplication);
}

bool TRequetesAutorisation::ProfAutorisePublicationPunitions(uint32_t AProfesseur,
                                                             TypeInfoBaseTypeApplication AApplication) const {
    TypeAutorisationModeEnseignant droits;
    return LireModeEnseignant(AProfesseur, AApplication, true, droits) && droits.AutPunition.PublierPunitions;
}

bool TRequetesAutorisation::ProfAutorisePublicationSanctions(uint32_t AProfesseur,
                                                             TypeInfoBaseTypeApplication AApplication) const {
    TypeAutorisationModeEnseignant droits;
    return LireModeEnseignant(AProfesseur, AApplication, true, droits) && droits.AutSanction.PublierSanctions;
}

bool TRequetesAutorisation::ProfAccedeServicesAutresProfs(uint32_t AProfesseur,
                                                          TypeInfoBaseTypeApplication AApplication) const {
    TypeAutorisationModeEnseignant droits;
    return LireModeEnseignant(AProfesseur, AApplication, false, droits) && droits.AccesServiceAutreProfs;
}

bool TRequetesAutorisation::ProfVoitAppreciations(uint32_t AProfesseur,
                                                  TypeInfoBaseTypeApplication AApplication) const {
    TypeAutorisationModeEnseignant droits;
    return LireModeEnseignant(AProfesseur, AApplication, false, droits) && !droits.MasquerAppreciation;
}

bool TRequetesAutorisation::PersonnelAutorisePilier(uint32_t APersonnel, uint32_t APilier) const {
    if (APersonnel == 0 || APilier == 0)
        return false;
    auto& p = *FXiPilierDeCompetence;
    if (p.EstPilierLangFranc(APilier))
        return PersonnelAutorisePilierLangFranc(APersonnel);
    if (p.EstPilierLVE(APilier))
        return PersonnelAutorisePilierLVE(APersonnel);
    if (p.EstPilierMath(APilier))
        return PersonnelAutorisePilierMath(APersonnel);
    if (p.EstPilierCSCT(APilier))
        return PersonnelAutorisePilierCSCT(APersonnel);
    if (p.EstPilierInfCom(APilier))
        return PersonnelAutorisePilierInfCom(APersonnel);
    if (p.EstPilierHuman(APilier))
        return PersonnelAutorisePilierHuman(APersonnel);
    if (p.EstPilierCiviq(APilier))
        return PersonnelAutorisePilierCiviq(APersonnel);
    if (p.EstPilierAutoIni(APilier))
        return PersonnelAutorisePilierAutoIni(APersonnel);
    if (p.EstPersonnalise(APilier))
        return PersonnelAutorisePiliersPersonnalises(APersonnel);
    return false;
}

void TRequetesAutorisation::GetDomaineAbsencesAccessibles(uint32_t, TypeDomaine& ADomaine) const {
    ADomaine = TypeDomaine();
}

} // namespace vsm
