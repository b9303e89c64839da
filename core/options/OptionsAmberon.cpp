#include "core/options/OptionsAmberon.h"

namespace vsm {

namespace {
using T = TypeOptionsAmberon;
TCompteurModule gCompteur;

void Initialiser() {
    if (gCompteur.Initialiser())
        OptionsAmberon() = OptionsAmberonDefaut();
}
void Finaliser() { gCompteur.Finaliser(); }
} // namespace

TypeOptionsAmberon& OptionsAmberon() {
    static TypeOptionsAmberon options = OptionsAmberonDefaut();
    return options;
}

const TypeOptionsAmberon& OptionsAmberonDefaut() {
    static const TypeOptionsAmberon defauts;
    return defauts;
}

const TDeclarationOptions& DeclarationOptionsAmberon() {
    using G = TypeGenreOption;
    static const TDeclarationOptions declaration{
        DeclNomOptions(QStringLiteral("Options AMBERON")),
        {
            {"debug", G::Booleen,
             DeclOption(QStringLiteral("active le mode de debug (accès aux menus + infos détaillées)")),
             VSM_ACCES_OPTION(T, debug)},
            {"EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences", G::Booleen,
             DeclOption(
                 QStringLiteral("KORVANE - Paramètre > Abs : activer l'option qui permet de ne pas compter les DJ "
                                "où l'élève est en stage")),
             VSM_ACCES_OPTION(T, EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences)},
            {"ImportSconet.Commun", G::Booleen, DeclOption(QStringLiteral("Active l'import commun TEV KORVANE")),
             VSM_ACCES_OPTION(T, ImportSconet.Commun)},
            {"GroupesDEleves",
             G::Ensemble,
             DeclOption(QStringLiteral("Options de gestion de la relation directe Groupe Eleve")),
             VSM_ACCES_OPTION(T, GroupesDEleves),
             {QStringLiteral("PRGE_ConserverRelationGroupeEleve")}},
            {"LireOldDomaineCoursKorvane", G::Booleen,
             DeclOption(QStringLiteral("Lire les bases avec DomaineCours brut à l'ancienne")),
             VSM_ACCES_OPTION(T, LireOldDomaineCoursKorvane)},
            {"PasDAbsencesSurSemainesFeriees", G::Booleen,
             DeclOption(QStringLiteral("Pas d'absences sur semaines completes fériées")),
             VSM_ACCES_OPTION(T, PasDAbsencesSurSemainesFeriees)},
            {"VerificateurSuperpositionCours",
             G::Enumere,
             DeclOption(QStringLiteral("Vérification de la suprposition des cours")),
             VSM_ACCES_OPTION(T, VerificateurSuperpositionCours),
             {QStringLiteral("TAV_ActifSurTouteVerificationBase"), QStringLiteral("TAV_ActifEnVerificationManuelle"),
              QStringLiteral("TAV_Inactif")}},
            {"FicheEleveCommune", G::Booleen, DeclOption(QStringLiteral("Affichage de la fiche élève commune")),
             VSM_ACCES_OPTION(T, FicheEleveCommune)},
            {"exportxmlversent.aveccommentairedomaine", G::Booleen,
             DeclOption(QStringLiteral("ajoute en commentaire le domaine en chaine")),
             VSM_ACCES_OPTION(T, exportxmlversent.aveccommentairedomaine)},
            {"durirorovuvada.exporterfluxdansfichiers", G::Booleen,
             DeclOption(QStringLiteral("exporter flux vers des fichiers pour tests")),
             VSM_ACCES_OPTION(T, durirorovuvada.exporterfluxdansfichiers)},
            {"durirorovuvada.dossierexport", G::Chaine, DeclOption(QStringLiteral("dossier export pour tests")),
             VSM_ACCES_OPTION(T, durirorovuvada.dossierexport)},
            {"durirorovuvada.utiliserurldetest", G::Booleen, DeclOption(QStringLiteral("utiliser l'url de test")),
             VSM_ACCES_OPTION(T, durirorovuvada.utiliserurldetest)},
            {"durirorovuvada.urltest", G::Chaine, DeclOption(QStringLiteral("url de test")),
             VSM_ACCES_OPTION(T, durirorovuvada.urltest)},
        },
        [] { return static_cast<void*>(&OptionsAmberon()); },
        [] { return static_cast<const void*>(&OptionsAmberonDefaut()); },
        [] { OptionsAmberon() = OptionsAmberonDefaut(); },
    };
    return declaration;
}

const TModule ModuleOptionsAmberon = {"OptionsAmberon", &Initialiser, &Finaliser};

} // namespace vsm
