#include "core/options/OptionsCommunProduits.h"

namespace vsm {

namespace {
using T = TypeOptionsCommunProduits;
TCompteurModule gCompteur;

void Initialiser() {
    if (gCompteur.Initialiser())
        OptionsCommunProduits() = OptionsCommunProduitsDefaut();
}
void Finaliser() { gCompteur.Finaliser(); }
} // namespace

TypeOptionsCommunProduits& OptionsCommunProduits() {
    static TypeOptionsCommunProduits options = OptionsCommunProduitsDefaut();
    return options;
}

const TypeOptionsCommunProduits& OptionsCommunProduitsDefaut() {
    static const TypeOptionsCommunProduits defauts;
    return defauts;
}

const TDeclarationOptions& DeclarationOptionsCommunProduits() {
    using G = TypeGenreOption;
    static const TDeclarationOptions declaration{
        DeclNomOptions(QStringLiteral("Options CommunProduits")),
        {
            {"debug", G::Booleen, DeclOption(QStringLiteral("active le mode de debug")), VSM_ACCES_OPTION(T, debug)},
            {"autoriser_mdpZOZ_vide", G::Booleen, DeclOption(QStringLiteral("autorise un mot de passe vide pour ZOZ")),
             VSM_ACCES_OPTION(T, autoriser_mdpZOZ_vide)},
            {"tracetacheauto.compactagebase", G::Booleen,
             DeclOption(QStringLiteral("active les traces de la tache de compactage")),
             VSM_ACCES_OPTION(T, tracetacheauto.compactagebase)},
            {"tracetacheauto.niveauarchivagebase", G::Entier,
             DeclOption(QStringLiteral("niveau de trace de la tache d'archivage (1 normal, 2 détaillé)")),
             VSM_ACCES_OPTION(T, tracetacheauto.niveauarchivagebase)},
            {"tracetacheauto.niveausauvegardebase", G::Entier,
             DeclOption(QStringLiteral("niveau de trace de la tache de sauvegarde (1 normal, 2 détaillé)")),
             VSM_ACCES_OPTION(T, tracetacheauto.niveausauvegardebase)},
            {"autoriser_motdepasseadminvide", G::Booleen,
             DeclOption(QStringLiteral("supprime le contrôle sur la taille du mot de passe administrateur")),
             VSM_ACCES_OPTION(T, autoriser_motdepasseadminvide)},
            {"demandeexportsts.urltestactive", G::Booleen,
             DeclOption(QStringLiteral("activation url de test de la demande d'export STS")),
             VSM_ACCES_OPTION(T, demandeexportsts.urltestactive)},
            {"demandeexportsts.urltest", G::Chaine,
             DeclOption(QStringLiteral("url de test de la demande d'export STS")),
             VSM_ACCES_OPTION(T, demandeexportsts.urltest)},
            {"demandeexportent.urltestactive", G::Booleen,
             DeclOption(QStringLiteral("activation url de test de la demande d'export ENT")),
             VSM_ACCES_OPTION(T, demandeexportent.urltestactive)},
            {"demandeexportent.urltest", G::Chaine,
             DeclOption(QStringLiteral("url de test de la demande d'export ENT")),
             VSM_ACCES_OPTION(T, demandeexportent.urltest)},
            {"majautoserviceweb.actif", G::Booleen,
             DeclOption(QStringLiteral("activation de la MAJ Auto par service web (Si =False, alors ZizEzuVIZ)")),
             VSM_ACCES_OPTION(T, majautoserviceweb.actif)},
            {"majautoserviceweb.testserveurmaj", G::Booleen,
             DeclOption(QStringLiteral("activation du serveur-test d'install des MAJ")),
             VSM_ACCES_OPTION(T, majautoserviceweb.testserveurmaj)},
            {"majautoserviceweb.urltestactive", G::Booleen,
             DeclOption(QStringLiteral("activation url de test du service web de MAJ Automatique")),
             VSM_ACCES_OPTION(T, majautoserviceweb.urltestactive)},
            {"majautoserviceweb.urltest", G::Chaine,
             DeclOption(QStringLiteral("url de test du service web de MAJ Automatique")),
             VSM_ACCES_OPTION(T, majautoserviceweb.urltest)},
            {"majautoserviceweb.timersleep", G::Cardinal,
             DeclOption(QStringLiteral("Temps (en ms) que l'application va mettre pour quitter")),
             VSM_ACCES_OPTION(T, majautoserviceweb.timersleep)},
            {"infosdynserviceweb.urltestactive", G::Booleen,
             DeclOption(QStringLiteral("activation url de test du service web des infos dynamiques")),
             VSM_ACCES_OPTION(T, infosdynserviceweb.urltestactive)},
            {"infosdynserviceweb.urltest", G::Chaine,
             DeclOption(QStringLiteral("url de test du service web des infos dynamiques")),
             VSM_ACCES_OPTION(T, infosdynserviceweb.urltest)},
            {"SMS.Envoyer", G::Booleen, DeclOption(QStringLiteral("Désactiver cette option pour tests")),
             VSM_ACCES_OPTION(T, SMS.Envoyer)},
            {"SMS.TracerEnvoi", G::Booleen, DeclOption(QStringLiteral("Tracer la requête émise")),
             VSM_ACCES_OPTION(T, SMS.TracerEnvoi)},
            {"SMS.TracerReponse", G::Booleen, DeclOption(QStringLiteral("Tracer la réponse")),
             VSM_ACCES_OPTION(T, SMS.TracerReponse)},
            {"SMS.ModeTest", G::Booleen, DeclOption(QStringLiteral("Utiliser le serveur sms de test")),
             VSM_ACCES_OPTION(T, SMS.ModeTest)},
            {"SMS.NomServeurTest", G::Chaine, DeclOption(QStringLiteral("Nom du Serveur SMS de test")),
             VSM_ACCES_OPTION(T, SMS.NomServeurTest)},
            {"SMS.PortServeurTest", G::Entier, DeclOption(QStringLiteral("Port du Serveur SMS de test")),
             VSM_ACCES_OPTION(T, SMS.PortServeurTest)},
            {"SMS.VersionGestionnaireSMS", G::Entier,
             DeclOption(QStringLiteral("Numero de version du gestionnaire de SMS (par défaut 30 = 3.0)")),
             VSM_ACCES_OPTION(T, SMS.VersionGestionnaireSMS)},
            {"VerifRegistreMenuOrvandel", G::Booleen,
             DeclOption(QStringLiteral("vérifie dans les réglages que le menu Orvandel peut être affiché")),
             VSM_ACCES_OPTION(T, VerifRegistreMenuOrvandel)},
            {"NotifiantReseau.Seuil", G::Entier,
             DeclOption(QStringLiteral("Seuil de déclenchement d'envoi des notifications")),
             VSM_ACCES_OPTION(T, NotifiantReseau.Seuil)},
            {"NotifiantReseau.NbNotifications", G::Entier,
             DeclOption(QStringLiteral("Nombre de notifications simultanné")),
             VSM_ACCES_OPTION(T, NotifiantReseau.NbNotifications)},
            {"serveurhttp.TracesThreadEcoute", G::Booleen, DeclOption(QString()),
             VSM_ACCES_OPTION(T, serveurhttp.TracesThreadEcoute)},
            {"serveurhttp.ActiverGenerationCertificat", G::Booleen,
             DeclOption(QStringLiteral("Permet de générer un certificat bidon pour le poste")),
             VSM_ACCES_OPTION(T, serveurhttp.ActiverGenerationCertificat)},
            {"sauvegardeserveur.changementinterdit", G::Booleen,
             DeclOption(QStringLiteral("interdit l'écriture des paramètres de sauvegarde")),
             VSM_ACCES_OPTION(T, sauvegardeserveur.changementinterdit)},
            {"sauvegardeserveur.enminutes", G::Booleen, DeclOption(QStringLiteral("fréquence sauvegarde en minutes")),
             VSM_ACCES_OPTION(T, sauvegardeserveur.enminutes)},
        },
        [] { return static_cast<void*>(&OptionsCommunProduits()); },
        [] { return static_cast<const void*>(&OptionsCommunProduitsDefaut()); },
        [] { OptionsCommunProduits() = OptionsCommunProduitsDefaut(); },
    };
    return declaration;
}

const TModule ModuleOptionsCommunProduits = {"OptionsCommunProduits", &Initialiser, &Finaliser};

} // namespace vsm
