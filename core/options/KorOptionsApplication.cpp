#include "core/options/KorOptionsApplication.h"

namespace vsm {

namespace {
using T = TypeOptionsApplication;
TCompteurModule gCompteur;

void Initialiser() {
    if (gCompteur.Initialiser())
        OptionsApplication() = OptionsApplicationDefaut();
}
void Finaliser() { gCompteur.Finaliser(); }
} // namespace

TypeOptionsApplication& OptionsApplication() {
    static TypeOptionsApplication options = OptionsApplicationDefaut();
    return options;
}

const TypeOptionsApplication& OptionsApplicationDefaut() {
    static const TypeOptionsApplication defauts;
    return defauts;
}

const TDeclarationOptions& DeclarationOptionsApplication() {
    using G = TypeGenreOption;
    static const TDeclarationOptions declaration{
        DeclNomOptions(QStringLiteral("Options KORVANE")),
        {
            {"debug", G::Booleen,
             DeclOption(QStringLiteral("active le mode de debug (accès aux menus + infos détaillées)")),
             VSM_ACCES_OPTION(T, debug)},
            {"VerificationSynchroRequete.actif", G::Booleen,
             DeclOption(QStringLiteral("active la vérification de synchonisation fichier/mémoire")),
             VSM_ACCES_OPTION(T, VerificationSynchroRequete.actif)},
            {"AdmissionPostBac", G::Booleen, DeclOption(QStringLiteral("Active l'admission post-bac")),
             VSM_ACCES_OPTION(T, AdmissionPostBac)},
            {"ExportLPC", G::Booleen, DeclOption(QStringLiteral("Active l'export LPC")),
             VSM_ACCES_OPTION(T, ExportLPC)},
            {"ImportGIBIIViaLPC", G::Booleen, DeclOption(QStringLiteral("Active l'import GIBII via LPC")),
             VSM_ACCES_OPTION(T, ImportGIBIIViaLPC)},
            {"IdentDevoirDansCommentaire", G::Booleen,
             DeclOption(QStringLiteral("Affiche l'identifiant du devoir dans son commentaire")),
             VSM_ACCES_OPTION(T, IdentDevoirDansCommentaire)},
            {"AfficherCoutSMS", G::Booleen, DeclOption(QStringLiteral("Affiche le coût des SMS")),
             VSM_ACCES_OPTION(T, AfficherCoutSMS)},
            {"TestHebergement", G::Booleen,
             DeclOption(QStringLiteral(
                 "Active l'affichage du menu Fichier > Générer un fichier à envoyer au serveur hébergé")),
             VSM_ACCES_OPTION(T, TestHebergement)},
            {"TaillePaquetPourHebergement", G::Entier,
             DeclOption(QStringLiteral("Taille en Mo des paquets envoyés pour l'hébergement")),
             VSM_ACCES_OPTION(T, TaillePaquetPourHebergement)},
            {"ToujoursCahierTexte", G::Booleen, DeclOption(QStringLiteral("Cahier de textes toujours disponible")),
             VSM_ACCES_OPTION(T, ToujoursCahierTexte)},
            {"ImportGIBII", G::Booleen, DeclOption(QStringLiteral("Active l'import GIBII")),
             VSM_ACCES_OPTION(T, ImportGIBII)},
            {"EditerAvecTinyMCE", G::Booleen, DeclOption(QStringLiteral("Active le nouvel éditeur de texte")),
             VSM_ACCES_OPTION(T, EditerAvecTinyMCE)},
            {"ProgressionSansSousDossier", G::Booleen, DeclOption(QStringLiteral("Progressions sans sous-dossier")),
             VSM_ACCES_OPTION(T, ProgressionSansSousDossier)},
            {"ActiverLaGestionDesTAFsDansLesProgressions", G::Booleen,
             DeclOption(QStringLiteral("Active la gestion des travaux à faire dans les progressions")),
             VSM_ACCES_OPTION(T, ActiverLaGestionDesTAFsDansLesProgressions)},
            {"AutoriseAffectationElementsProgressionAuxCours", G::Booleen,
             DeclOption(QStringLiteral("Autorise l'affectation des éléments de progression aux cours")),
             VSM_ACCES_OPTION(T, AutoriseAffectationElementsProgressionAuxCours)},
            {"ActiverRemplissageProgressionsDepuisCahierDeTextes", G::Booleen,
             DeclOption(QStringLiteral("Active le remplissage des progressions depuis le cahier de textes")),
             VSM_ACCES_OPTION(T, ActiverRemplissageProgressionsDepuisCahierDeTextes)},
            {"ParametreCommentaireOrientation", G::Booleen,
             DeclOption(QStringLiteral("Active le paramétrage du commentaire d'orientation")),
             VSM_ACCES_OPTION(T, ParametreCommentaireOrientation)},
            {"ExportNotaNet", G::Booleen, DeclOption(QStringLiteral("Active l'export NOTANET")),
             VSM_ACCES_OPTION(T, ExportNotaNet)},
            {"SaisiePersonnelsActualites", G::Booleen,
             DeclOption(QStringLiteral("Active la saisie des actualités par les personnels")),
             VSM_ACCES_OPTION(T, SaisiePersonnelsActualites)},
            {"TracePublipostage", G::Booleen, DeclOption(QStringLiteral("Active les traces du publipostage")),
             VSM_ACCES_OPTION(T, TracePublipostage)},
            {"ExportInfoEleveEnClaire", G::Booleen, DeclOption(QStringLiteral("Export infos eleves en claire")),
             VSM_ACCES_OPTION(T, ExportInfoEleveEnClaire)},
            {"ModifierModaliteDElection", G::Booleen,
             DeclOption(QStringLiteral("Autorise la modification des modalités d'élection")),
             VSM_ACCES_OPTION(T, ModifierModaliteDElection)},
            {"UtilisationDesNouvellesGrilles", G::Booleen, DeclOption(QStringLiteral("Utilise les nouvelles grilles")),
             VSM_ACCES_OPTION(T, UtilisationDesNouvellesGrilles)},
            {"VoirAnnulationSpeciales", G::Booleen, DeclOption(QStringLiteral("Affiche les annulations spéciales")),
             VSM_ACCES_OPTION(T, VoirAnnulationSpeciales)},
            {"AdmissionPostBac_3emeEtape", G::Booleen,
             DeclOption(QStringLiteral("Active la 3ème étape de l'admission post-bac")),
             VSM_ACCES_OPTION(T, AdmissionPostBac_3emeEtape)},
            {"ModeEtenduConvocationVieScolaire", G::Booleen,
             DeclOption(QStringLiteral("Active le mode étendu des convocations de vie scolaire")),
             VSM_ACCES_OPTION(T, ModeEtenduConvocationVieScolaire)},
            {"AutorisationPersonnelFeuilleDAppel", G::Booleen,
             DeclOption(QStringLiteral("Autorise les personnels à faire l'appel")),
             VSM_ACCES_OPTION(T, AutorisationPersonnelFeuilleDAppel)},
            {"ModificationDesProgressionsDepuisSynthese", G::Booleen,
             DeclOption(QStringLiteral("Autorise la modification des progressions depuis la synthèse")),
             VSM_ACCES_OPTION(T, ModificationDesProgressionsDepuisSynthese)},
            {"AfficherFiltreMatiereProgression", G::Booleen,
             DeclOption(QStringLiteral("Affiche le filtre par matière des progressions")),
             VSM_ACCES_OPTION(T, AfficherFiltreMatiereProgression)},
            {"AutoriserNettoyageSurChangementCalendrier", G::Booleen,
             DeclOption(QStringLiteral("Autorise le nettoyage sur changement de calendrier")),
             VSM_ACCES_OPTION(T, AutoriserNettoyageSurChangementCalendrier)},
            {"AfficherFenetreEchecAffectationRessourcesImportSconet", G::Booleen,
             DeclOption(
                 QStringLiteral("Affiche la fenêtre des échecs d'affectation des ressources de l'import SCONET")),
             VSM_ACCES_OPTION(T, AfficherFenetreEchecAffectationRessourcesImportSconet)},
            {"GestionDesGroupesGAEVDsKorvanePossible", G::Booleen,
             DeclOption(QStringLiteral("Autorise la gestion des groupes GAEV dans KORVANE")),
             VSM_ACCES_OPTION(T, GestionDesGroupesGAEVDsKorvanePossible)},
            {"AfficheIdentCoursDansGrille", G::Booleen,
             DeclOption(QStringLiteral("Affiche l'identifiant des cours dans la grille")),
             VSM_ACCES_OPTION(T, AfficheIdentCoursDansGrille)},
            {"AfficheMenuDebugCours", G::Booleen, DeclOption(QStringLiteral("Menu debug cours sur l'TEV")),
             VSM_ACCES_OPTION(T, AfficheMenuDebugCours)},
            {"DoublonEleveEleveHistoriqueNaissanceZero", G::Booleen,
             DeclOption(QStringLiteral("Doublons élève / élève historique avec date de naissance nulle")),
             VSM_ACCES_OPTION(T, DoublonEleveEleveHistoriqueNaissanceZero)},
            {"AutoriseValidationDomaine", G::Booleen, DeclOption(QStringLiteral("Autorise la validation des domaines")),
             VSM_ACCES_OPTION(T, AutoriseValidationDomaine)},
            {"ActivationDuLivretScolaire", G::Booleen, DeclOption(QStringLiteral("Active le livret scolaire")),
             VSM_ACCES_OPTION(T, ActivationDuLivretScolaire)},
        },
        [] { return static_cast<void*>(&OptionsApplication()); },
        [] { return static_cast<const void*>(&OptionsApplicationDefaut()); },
        [] { OptionsApplication() = OptionsApplicationDefaut(); },
    };
    return declaration;
}

const TModule ModuleKorOptionsApplication = {"KorOptionsApplication", &Initialiser, &Finaliser};

} // namespace vsm
