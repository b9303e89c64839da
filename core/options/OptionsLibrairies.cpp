#include "core/options/OptionsLibrairies.h"

#include "core/objects/DictionnaireExtensions.h"

namespace vsm {

namespace {
using T = TypeOptionsLibrairies;
TCompteurModule gCompteur;

void Initialiser() {
    if (gCompteur.Initialiser()) {
        OptionsLibrairies() = OptionsLibrairiesDefaut();
        TDictionnaireExtensions::PoserVerifierComptageReference(
            OptionsLibrairies().Extensions.VerifierComptageReference);
    }
}
void Finaliser() { gCompteur.Finaliser(); }
} // namespace

TypeOptionsLibrairies& OptionsLibrairies() {
    static TypeOptionsLibrairies options = OptionsLibrairiesDefaut();
    return options;
}

const TypeOptionsLibrairies& OptionsLibrairiesDefaut() {
    static const TypeOptionsLibrairies defauts;
    return defauts;
}

const TDeclarationOptions& DeclarationOptionsLibrairies() {
    using G = TypeGenreOption;
    static const TDeclarationOptions declaration{
        DeclNomOptions(QStringLiteral("Options Librairies")),
        {
            {"debug", G::Booleen,
             DeclOption(QStringLiteral("active le mode de debug (accès aux menus + infos détaillées)")),
             VSM_ACCES_OPTION(T, debug)},
            {"trace.actif", G::Booleen, DeclOption(QStringLiteral("activation des traces")),
             VSM_ACCES_OPTION(T, trace.actif)},
            {"xi.debugxi", G::Booleen, DeclOption(QStringLiteral("debug des xi")), VSM_ACCES_OPTION(T, xi.debugxi)},
            {"xi.decalagenumeros", G::Booleen,
             DeclOption(QStringLiteral("décalage numéros articles des xi (désactivez pour cacher les bugs)")),
             VSM_ACCES_OPTION(T, xi.decalagenumeros)},
            {"xi.verifximodifie", G::Booleen, DeclOption(QStringLiteral("vérification de non validation")),
             VSM_ACCES_OPTION(T, xi.verifximodifie)},
            {"xi.verifindexes", G::Booleen, DeclOption(QStringLiteral("vérification des indexes")),
             VSM_ACCES_OPTION(T, xi.verifindexes)},
            {"xi.IgnoreCheckCurrent", G::Booleen,
             DeclOption(QStringLiteral("ignore interdiction usage article \"courant\"")),
             VSM_ACCES_OPTION(T, xi.IgnoreCheckCurrent)},
            {"assertions.asm_int_3",
             G::Enumere,
             DeclOption(QStringLiteral("Point d'arrêt automatique sur assertion fausse")),
             VSM_ACCES_OPTION(T, assertions.asm_int_3),
             {QStringLiteral("cAssertStd"), QStringLiteral("cAssertAsmInt3"), QStringLiteral("cAssertDialogue")}},
            {"netbase.affichageTrace", G::Booleen,
             DeclOption(QStringLiteral("Affichage du compte rendu de la lecture et écriture")),
             VSM_ACCES_OPTION(T, netbase.affichageTrace)},
            {"netbase.verificationpostlecture", G::Booleen,
             DeclOption(QStringLiteral("Déclenche une vérification postlecture")),
             VSM_ACCES_OPTION(T, netbase.verificationpostlecture)},
            {"netbase.boitechecktransactionclient", G::Booleen,
             DeclOption(QStringLiteral("Boite si création transaction pas en simulation côté client")),
             VSM_ACCES_OPTION(T, netbase.boitechecktransactionclient)},
            {"database.coutVerificateurs", G::Booleen,
             DeclOption(QStringLiteral("Trace dans le journal la durée des vérificateurs les plus coûteux")),
             VSM_ACCES_OPTION(T, database.coutVerificateurs)},
            {"resultatbase.tracer", G::Booleen,
             DeclOption(QStringLiteral("Trace dans le journal chaque levée d'un TResultatBase")),
             VSM_ACCES_OPTION(T, resultatbase.tracer)},
            {"resultatbase.tracerpileappel", G::Booleen,
             DeclOption(QStringLiteral("Trace la pile d'appels avec le TResultatBase")),
             VSM_ACCES_OPTION(T, resultatbase.tracerpileappel)},
            {"resultatbase.profondeurpileappels", G::Entier,
             DeclOption(QStringLiteral("Profondeur pile d'appels (-1 pour tracer la pile complète)")),
             VSM_ACCES_OPTION(T, resultatbase.profondeurpileappels)},
            {"serveurhttp.TracesThreadEcoute", G::Booleen,
             DeclOption(QStringLiteral("Active les traces du thread d'écoute du TServeurHttp")),
             VSM_ACCES_OPTION(T, serveurhttp.TracesThreadEcoute)},
            {"serveurhttp.ActiverKeepAlive", G::Booleen, DeclOption(QStringLiteral("Activer le keep-alive")),
             VSM_ACCES_OPTION(T, serveurhttp.ActiverKeepAlive)},
            {"reseau.TaillePaquetsFlux", G::Cardinal,
             DeclOption(QStringLiteral("Taille des \"paquets\" lors de l'envoi de flux (en Ko)")),
             VSM_ACCES_OPTION(T, reseau.TaillePaquetsFlux)},
            {"reseau.TraceChargementBase", G::Cardinal,
             DeclOption(QStringLiteral("Trace des temps de transfert de flux")),
             VSM_ACCES_OPTION(T, reseau.TraceChargementBase)},
            {"reseau.TraceEvenementsCommunication", G::Booleen,
             DeclOption(QStringLiteral("Trace des évènements reseau")),
             VSM_ACCES_OPTION(T, reseau.TraceEvenementsCommunication)},
            {"GestionTransfertFlux.CalculEmpreinteFluxComplet", G::Booleen,
             DeclOption(QStringLiteral("Calcule une empreinte du flux complet côté serveur")),
             VSM_ACCES_OPTION(T, GestionTransfertFlux.CalculEmpreinteFluxComplet)},
            {"GestionTransfertFlux.TraceCalculFluxMinimal", G::Booleen,
             DeclOption(QStringLiteral("Activation trace de la fabrication du flux minimum")),
             VSM_ACCES_OPTION(T, GestionTransfertFlux.TraceCalculFluxMinimal)},
            {"Extensions.VerifierComptageReference", G::Booleen,
             DeclOption(QStringLiteral("Vérifier comptage références sur SupprimerExtension")),
             VSM_ACCES_OPTION(T, Extensions.VerifierComptageReference)},
        },
        [] { return static_cast<void*>(&OptionsLibrairies()); },
        [] { return static_cast<const void*>(&OptionsLibrairiesDefaut()); },
        [] { OptionsLibrairies() = OptionsLibrairiesDefaut(); },
    };
    return declaration;
}

const TModule ModuleOptionsLibrairies = {"OptionsLibrairies", &Initialiser, &Finaliser};

} // namespace vsm
