#pragma once
// What a teacher or a staff member may do, read from the rights profile his
// record points to. Many rights are fixed in this program and always refused;
// they stay here because screens in many places ask them.
//
// A teacher number that names no teacher (0 included) has no right at all; a
// teacher whose profile is missing gets the table's freshly initialised profile.

#include "core/calendar/Domaine.h"
#include "model/tables/Type_InformationBase.h"
#include "store/xi/BaseXi.h"

namespace vsm {

class TParametresAnnee;
class TParametresConfiguration;
class TRequetesEquipePedagogique;
class TRequetesGroupe;
class TXiAutorisationPersonnel;
class TXiAutorisationProfesseur;
class TXiClasse;
class TXiPersonnel;
class TXiPilierDeCompetence;
class TXiProfesseur;
class TXiService;
struct TypeAutorisationModeEnseignant;
struct TypeAutorisationProfesseur;

class TRequetesAutorisation : public TRequetesXi {
public:
    TRequetesAutorisation(TBaseXi* ABase, TParametresAnnee* AParametresAnnee,
                          TRequetesEquipePedagogique* ARequetesEquipePedagogique, TRequetesGroupe* ARequetesGroupe,
                          TXiService* AXiService, TXiPilierDeCompetence* AXiPilierDeCompetence, TXiClasse* AXiClasse,
                          TXiProfesseur* AXiProfesseur, TXiPersonnel* AXiPersonnel,
                          TXiAutorisationProfesseur* AXiAutorisationProfesseur,
                          TXiAutorisationPersonnel* AXiAutorisationPersonnel,
                          TParametresConfiguration* AParametresConfiguration);

    // --- Rights read from the teacher's profile
    // A limiting flag narrows the right to the class's teaching team (or its
    // principal teachers); it never grants the right by itself.
    bool ProfAutoriseSaisieStage(uint32_t AProfesseur, uint32_t AClasse);
    bool ProfAutoriseConsultationStage(uint32_t AProfesseur, uint32_t AClasse);
    bool ProfAutoriseModifAppAutresProfs(uint32_t AProfesseur) const;
    // A teacher of the service, or a principal teacher of the class allowed to
    // change the other teachers' appreciations.
    bool ProfPeutSaisirAppreciation(uint32_t AProfesseur, uint32_t AService, uint32_t AClasse) const;
    // False when the teacher or his profile is missing.
    bool ProfAccedeSimulation(uint32_t AProfesseur) const;
    bool ProfAutorisePilier(uint32_t AProfesseur, uint32_t APilier) const;
    bool ProfAutorisePilierLVE(uint32_t AProfesseur) const;
    // The web-space rights for IBTA_ServeurHTTP, the teacher-mode rights for any other kind.
    bool ProfAutorisePublicationDossier(uint32_t AProfesseur, TypeInfoBaseTypeApplication AApplication) const;
    bool ProfAutorisePublicationDossierFiche(uint32_t AProfesseur, TypeInfoBaseTypeApplication AApplication) const;
    // The web-space rights for IBTA_ServeurHTTP, the teacher-mode rights for
    // IBTA_Client, false for any other kind.
    bool ProfAutorisePublicationPunitions(uint32_t AProfesseur, TypeInfoBaseTypeApplication AApplication) const;
    bool ProfAutorisePublicationSanctions(uint32_t AProfesseur, TypeInfoBaseTypeApplication AApplication) const;
    bool ProfAccedeServicesAutresProfs(uint32_t AProfesseur, TypeInfoBaseTypeApplication AApplication) const;
    bool ProfVoitAppreciations(uint32_t AProfesseur, TypeInfoBaseTypeApplication AApplication) const;

    // --- Always refused
    bool ProfAutoriseModificationDossiers(uint32_t) const { return false; }
    bool ProfAutoriseCreationDossier(uint32_t) const { return false; }
    bool ProfAutoriseModificationServices(uint32_t) const { return false; }
    bool ProfAutoriseSaisieAbsenceOuverte(uint32_t) const { return false; }
    bool ProfAccedeToutesAbsences(uint32_t) const { return false; }
    bool ProfAutorisePilierLangFranc(uint32_t) const { return false; }
    bool ProfAutorisePilierMath(uint32_t) const { return false; }
    bool ProfAutorisePilierCSCT(uint32_t) const { return false; }
    bool ProfAutorisePilierInfCom(uint32_t) const { return false; }
    bool ProfAutorisePilierHuman(uint32_t) const { return false; }
    bool ProfAutorisePilierCiviq(uint32_t) const { return false; }
    bool ProfAutorisePilierAutoIni(uint32_t) const { return false; }
    bool ProfAutorisePiliersPersonnalises(uint32_t) const { return false; }
    bool ProfAutoriseSaisieEvaluations(uint32_t) const { return false; }
    bool ProfAutoriseValidationPilier(uint32_t) const { return false; }
    bool ProfAutoriseSaisieCompetences(uint32_t) const { return false; }
    bool ProfAutoriseValidationPalier(uint32_t) const { return false; }
    bool PersonnelAutorisePilierLangFranc(uint32_t) const { return false; }
    bool PersonnelAutorisePilierLVE(uint32_t) const { return false; }
    bool PersonnelAutorisePilierMath(uint32_t) const { return false; }
    bool PersonnelAutorisePilierCSCT(uint32_t) const { return false; }
    bool PersonnelAutorisePilierInfCom(uint32_t) const { return false; }
    bool PersonnelAutorisePilierHuman(uint32_t) const { return false; }
    bool PersonnelAutorisePilierCiviq(uint32_t) const { return false; }
    bool PersonnelAutorisePilierAutoIni(uint32_t) const { return false; }
    bool PersonnelAutorisePiliersPersonnalises(uint32_t) const { return false; }
    bool PersonnelAutoriseSaisieEvaluations(uint32_t) const { return false; }
    bool PersonnelAutoriseValidationPilier(uint32_t) const { return false; }
    bool PersonnelAutorisePilier(uint32_t APersonnel, uint32_t APilier) const;

    // The weeks whose absences a teacher may see when he may not see them all: none.
    void GetDomaineAbsencesAccessibles(uint32_t AProfesseur, TypeDomaine& ADomaine) const;

private:
    // False (and no right) when the teacher is missing.
    bool LireProfil(uint32_t AProfesseur, TypeAutorisationProfesseur& AProfil) const;
    // The web-space rights for IBTA_ServeurHTTP, else the teacher-mode rights;
    // with AClientSeulement, none for a kind other than those two.
    bool LireModeEnseignant(uint32_t AProfesseur, TypeInfoBaseTypeApplication AApplication, bool AClientSeulement,
                            TypeAutorisationModeEnseignant& ADroits) const;
    bool EstDansEquipe(uint32_t AProfesseur, uint32_t AClasse);

    TParametresAnnee* FParametresAnnee;
    TRequetesEquipePedagogique* FRequetesEquipePedagogique;
    TRequetesGroupe* FRequetesGroupe;
    TXiService* FXiService;
    TXiPilierDeCompetence* FXiPilierDeCompetence;
    TXiClasse* FXiClasse;
    TXiProfesseur* FXiProfesseur;
    TXiPersonnel* FXiPersonnel;
    TXiAutorisationProfesseur* FXiAutorisationProfesseur;
    TXiAutorisationPersonnel* FXiAutorisationPersonnel;
    TParametresConfiguration* FParametresConfiguration;
};

} // namespace vsm
