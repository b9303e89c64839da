#pragma once
// Options of the features under trial in this edition (menus, exports,
// editors), with their defaults.

#include "core/modules/Module.h"
#include "core/options/OptionsDynamiques.h"

#include <cstdint>

namespace vsm {

struct TypeOptionsApplication {
    bool debug = false;
    struct {
        bool actif = false;
    } VerificationSynchroRequete;
    bool AdmissionPostBac = true;
    bool ExportLPC = true;
    bool ImportGIBIIViaLPC = true;
    bool IdentDevoirDansCommentaire = false;
    bool AfficherCoutSMS = false;
    bool TestHebergement = true;
    int32_t TaillePaquetPourHebergement = 0;
    bool ToujoursCahierTexte = false;
    bool ImportGIBII = true;
    bool EditerAvecTinyMCE = true;
    bool ProgressionSansSousDossier = false;
    bool ActiverLaGestionDesTAFsDansLesProgressions = false;
    bool AutoriseAffectationElementsProgressionAuxCours = false;
    bool ActiverRemplissageProgressionsDepuisCahierDeTextes = false;
    bool ParametreCommentaireOrientation = false;
    bool ExportNotaNet = false;
    bool SaisiePersonnelsActualites = false;
    bool TracePublipostage = false;
    bool ExportInfoEleveEnClaire = false;
    bool ModifierModaliteDElection = false;
    bool UtilisationDesNouvellesGrilles = true;
    bool VoirAnnulationSpeciales = false;
    bool AdmissionPostBac_3emeEtape = true;
    bool ModeEtenduConvocationVieScolaire = false;
    bool AutorisationPersonnelFeuilleDAppel = false;
    bool ModificationDesProgressionsDepuisSynthese = false;
    bool AfficherFiltreMatiereProgression = false;
    bool AutoriserNettoyageSurChangementCalendrier = false;
    bool AfficherFenetreEchecAffectationRessourcesImportSconet = false;
    bool GestionDesGroupesGAEVDsKorvanePossible = false;
    bool AfficheIdentCoursDansGrille = false;
    bool AfficheMenuDebugCours = false;
    bool DoublonEleveEleveHistoriqueNaissanceZero = false;
    bool AutoriseValidationDomaine = true;
    bool ActivationDuLivretScolaire = true;
};

TypeOptionsApplication& OptionsApplication();
const TypeOptionsApplication& OptionsApplicationDefaut();
const TDeclarationOptions& DeclarationOptionsApplication();

extern const TModule ModuleKorOptionsApplication;

} // namespace vsm
