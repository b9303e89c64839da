#include "core/application/ApplicationCommuneOrvandel.h"

#include "core/application/CmdLine.h"
#include "core/application/ServiceNTOrvandel.h"
#include "core/invocation/GestionnaireInterlocuteurs.h"
#include "core/invocation/I_ConsultationEtatModeExclusif.h"
#include "core/invocation/I_ModeCommit.h"
#include "core/invocation/ImplAttenteRetourAsynchrone.h"
#include "core/invocation/ImplModeCommitApplication.h"
#include "core/invocation/UtilitaireApplication.h"
#include "core/journal/JournauxEvenements.h"
#include "core/meta/FormatageResultat.h"
#include "core/meta/Resultat.h"
#include "core/objects/DictionnaireExtensions.h"
#include "platform/rtl/Exceptions.h"
#include "platform/xml/DocumentXml.h"

#include <QtCore/QFileInfo>

#include <algorithm>

namespace vsm {

namespace {

const QString kInstaller = QStringLiteral("InstallerServiceNT");
const QString kDesinstaller = QStringLiteral("DesinstallerServiceNT");
const QString kDesinstallerParCritere = QStringLiteral("DesinstallerServicesNTOrvandel");
const QString kIdentifiant = QStringLiteral("Identifiant");
const QString kTitre = QStringLiteral("Titre");
const QString kDescriptif = QStringLiteral("Descriptif");
const QString kGroupe = QStringLiteral("Groupe");
const QString kNomApplication = QStringLiteral("NomApplication");
const QString kCritere = QStringLiteral("Critere");

// A namespace of the program's own for the XML self-test; it names no real host.
const QString kEspaceTest = QStringLiteral("http://espace.orvandel.invalid/verification");

bool EstParametre(const QString& ASwitch) {
    return ASwitch == kIdentifiant || ASwitch == kTitre || ASwitch == kDescriptif || ASwitch == kGroupe ||
           ASwitch == kNomApplication || ASwitch == kCritere;
}

enum class TypeAction { Aucune, Installer, Desinstaller, DesinstallerParCritere };

} // namespace

TApplicationCommuneOrvandel* ApplicationCommune() {
    auto* application = dynamic_cast<TApplicationCommuneOrvandel*>(ApplicationCourante());
    if (!application)
        throw Exception(QStringLiteral("Transtypage de classe incorrect"));
    return application;
}

// ---------------------------------------------------------------- command line

bool TApplicationCommuneOrvandel::TraiterLigneDeCommande() {
    if (TApplicationDBOrvandel::TraiterLigneDeCommande())
        return true;
    QString valeur;
    TypeAction action = TypeAction::Aucune;
    if (TCmdLine::ValeurParam(kDesinstallerParCritere, valeur))
        action = TypeAction::DesinstallerParCritere;
    else if (TCmdLine::ValeurParam(kDesinstaller, valeur))
        action = TypeAction::Desinstaller;
    else if (TCmdLine::ValeurParam(kInstaller, valeur))
        action = TypeAction::Installer;
    if (action == TypeAction::Aucune)
        return false;

    try {
        const bool installation = action == TypeAction::Installer;
        const bool desinstallation = action == TypeAction::Desinstaller;
        QString identifiant, titre, descriptif, groupe, nomApplication, critere;
        const bool aIdentifiant = TCmdLine::ValeurParam(kIdentifiant, identifiant);
        ExigerParametre(!aIdentifiant && (installation || desinstallation), kIdentifiant);
        if (aIdentifiant)
            SetIdentifiantService(identifiant);
        const bool aTitre = TCmdLine::ValeurParam(kTitre, titre);
        ExigerParametre(!aTitre && installation, kTitre);
        if (aTitre)
            SetTitreService(titre);
        const bool aDescriptif = TCmdLine::ValeurParam(kDescriptif, descriptif);
        ExigerParametre(!aDescriptif && installation, kDescriptif);
        if (aDescriptif)
            SetDescriptionService(descriptif);
        SetGroupeService(TCmdLine::ValeurParam(kGroupe, groupe) ? groupe : QString());
        const bool aNom = TCmdLine::ValeurParam(kNomApplication, nomApplication);
        ExigerParametre(!aNom && (installation || desinstallation), kNomApplication);
        const bool aCritere = TCmdLine::ValeurParam(kCritere, critere);
        ExigerParametre(!aCritere && action == TypeAction::DesinstallerParCritere, kCritere);

        // The other arguments go to the installed service as they are, one element each.
        QStringList parametres;
        const int n = TCmdLine::ParamCount();
        for (int i = 1; i <= n; ++i) {
            if (TCmdLine::IemeParametreEst(i, kInstaller) || TCmdLine::IemeParametreEst(i, kDesinstaller))
                continue;
            const QString argument = TCmdLine::ParamStr(i);
            if ((argument.startsWith(u'-') || argument.startsWith(u'/')) && EstParametre(argument.mid(1))) {
                ++i;
                continue;
            }
            parametres << argument;
        }
        SetParametresService(parametres);

        switch (action) {
        case TypeAction::Installer:
            InstallerServiceEtInformer(nomApplication);
            break;
        case TypeAction::Desinstaller:
            DesinstallerServiceEtInformer(nomApplication);
            break;
        case TypeAction::DesinstallerParCritere:
            DesinstallerServicesParCritere(critere);
            break;
        case TypeAction::Aucune:
            break;
        }
    } catch (const Exception& e) {
        MontrerErreur(e.Message());
    }
    return true;
}

void TApplicationCommuneOrvandel::ExigerParametre(bool ACondition, const QString& ANom) {
    if (ACondition)
        throw Exception(QString(ChargerChaineRessource(RS_ParametreManquant)).replace(QStringLiteral("%s"), ANom));
}

void TApplicationCommuneOrvandel::DesinstallerServicesParCritere(const QString& ACritereTitre) {
    QString message;
    TServiceControlManager::DesinstallerServicesOrvandel(ACritereTitre, message);
    if (!message.isEmpty())
        MontrerInformation(message);
}

// ---------------------------------------------------------------- steps

void TApplicationCommuneOrvandel::Initialiser() {
    TApplicationDBOrvandel::Initialiser();
    VerifierVersionWindows();
    VerifierMSXML();
    if (CrochetsApplication().EnregistrerGestionnaireInterlocuteurs)
        CrochetsApplication().EnregistrerGestionnaireInterlocuteurs();
    else
        EnregistrerGestionnaireInterlocuteurs();
}

void TApplicationCommuneOrvandel::Preparer() {
    TApplicationDBOrvandel::Preparer();
    InstallerModeCommitApplication();
}

void TApplicationCommuneOrvandel::Finaliser() {
    if (CrochetsApplication().RetirerGestionnaireInterlocuteurs)
        CrochetsApplication().RetirerGestionnaireInterlocuteurs();
    else
        RetirerGestionnaireInterlocuteurs();
    TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommit::IID);
    TApplicationDBOrvandel::Finaliser();
}

void TApplicationCommuneOrvandel::SurErreurService(IErreur* AErreur) {
    AfficherErreur(ChargerChaineRessource(RS_ErreurBaseDeDonnees), FormaterResultat(AErreur));
}

// ---------------------------------------------------------------- service administration

QStringList TApplicationCommuneOrvandel::ArgumentsRelance(bool AInstallation) const {
    QStringList arguments;
    if (AInstallation) {
        arguments << u'-' + kInstaller << u'-' + kIdentifiant << IdentifiantService() << u'-' + kTitre << TitreService()
                  << u'-' + kDescriptif << DescriptionService() << u'-' + kGroupe << GroupeService();
        arguments << ParametresService();
    } else {
        arguments << u'-' + kDesinstaller << u'-' + kIdentifiant << IdentifiantService();
    }
    arguments << u'-' + kNomApplication << NomAffiche();
    return arguments;
}

bool TApplicationCommuneOrvandel::RelanceAdministrateurNecessaire() { return false; }

bool TApplicationCommuneOrvandel::LancerEnAdministrateur(const QString& AProgramme, const QStringList& AArguments) {
    return LancerEtAttendre(AProgramme, AArguments, QString(), QStringLiteral("runas"), 0, nullptr, nullptr, 5000);
}

void TApplicationCommuneOrvandel::InstallerServiceWindows() {
    if (RelanceAdministrateurNecessaire())
        LancerEnAdministrateur(TServiceControlManager::FichierExecutable(), ArgumentsRelance(true));
    else
        TApplicationDBOrvandel::InstallerServiceWindows();
}

void TApplicationCommuneOrvandel::DesinstallerServiceWindows() {
    if (RelanceAdministrateurNecessaire())
        LancerEnAdministrateur(TServiceControlManager::FichierExecutable(), ArgumentsRelance(false));
    else
        TApplicationDBOrvandel::DesinstallerServiceWindows();
}

// ---------------------------------------------------------------- checks

QString TApplicationCommuneOrvandel::MessageVersionWindows(const TVersionSysteme& AVersion) {
    const uint32_t v = AVersion.Majeure * 10 + AVersion.Mineure;
    if (v < 51)
        return ChargerChaineRessource(RS_WindowsXPSP3);
    if (v == 51 && AVersion.ServicePack < QStringLiteral("Service Pack 3"))
        return ChargerChaineRessource(RS_WindowsXPSP3);
    if (v == 52 && AVersion.ServicePack < QStringLiteral("Service Pack 2"))
        return ChargerChaineRessource(AVersion.PosteDeTravail ? RS_WindowsXP64SP2 : RS_Windows2003SP2);
    return QString();
}

bool TApplicationCommuneOrvandel::LireVersionSysteme(TVersionSysteme&) { return false; }

void TApplicationCommuneOrvandel::OuvrirAdresse(const QString& AAdresse) { OuvrirDocument(AAdresse); }

void TApplicationCommuneOrvandel::VerifierVersionWindows() {
    TVersionSysteme version;
    if (!LireVersionSysteme(version))
        return;
    const QString message = MessageVersionWindows(version);
    if (message.isEmpty())
        return;
    OuvrirAdresse(ChargerChaineRessource(RS_AdresseAideVersionWindows));
    throw Exception(message);
}

void TApplicationCommuneOrvandel::VerifierMSXML() {
    try {
        xml::TDocument document;
        document.Noeud().AjouterEnfant(
            document.CreerInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
        xml::TNoeud racine = document.CreerElement(QStringLiteral("racine"));
        xml::TNoeud element = document.CreerElement(QStringLiteral("element"));
        element.AjouterEnfant(document.CreerTexte(QStringLiteral("valeur")));
        racine.AjouterEnfant(element);
        document.SetElementRacine(racine);
        // The element is put in the program's namespace through a round trip
        // of the saved text, which also tests writing and reading.
        QString texte = document.Xml();
        texte.replace(QStringLiteral("<element>"), QStringLiteral("<element xmlns=\"") + kEspaceTest + u'"' + u'>');
        xml::TDocument relu;
        if (!relu.ChargerTexte(texte))
            throw Exception(QStringLiteral("Erreur IDOMNodeSelect"));
        const xml::TVariablesXPath espace{{QStringLiteral("ns"), kEspaceTest}};
        const xml::TNoeud n1 = relu.Noeud().SelectionnerNoeud(
            QStringLiteral("//*[local-name()=\"element\" and namespace-uri()=$ns]/text()"), espace);
        if (!n1 || n1.Valeur() != QStringLiteral("valeur"))
            throw Exception(QStringLiteral("Erreur IDOMNodeSelect"));
        const xml::TNoeud n2 = relu.Noeud().SelectionnerNoeud(QStringLiteral("//*[name()=\"element\"]/text()"));
        if (!n2 || n2.Valeur() != QStringLiteral("valeur"))
            throw Exception(QStringLiteral("Erreur IDOMNodeSelect"));
    } catch (...) {
        throw Exception(ChargerChaineRessource(RS_MSXMLIntrouvable) + QStringLiteral("\r\n") +
                        ChargerChaineRessource(RS_MSXMLMisesAJour) + ChargerChaineRessource(RS_AdresseMSXML) + u'.');
    }
}

// ---------------------------------------------------------------- instances and exclusive mode

bool TApplicationCommuneOrvandel::EstDejaLancee(const QString& ANom, const QString& AClasse) {
    return ApplicationDejaLancee(ANom, AClasse);
}

void TApplicationCommuneOrvandel::VerifierInstanceUnique(bool AAvecMessage, const QString& ANom, int32_t ANombre,
                                                         const QString& AClasse) {
    QString base = ANom;
    if (base.isEmpty()) {
        const QString titre = TitreApplication();
        const qsizetype coupure =
            std::max(titre.lastIndexOf(u'\\'), std::max(titre.lastIndexOf(u'/'), titre.lastIndexOf(u':')));
        base = titre.mid(coupure + 1);
    }
    for (int32_t i = 1; i <= ANombre; ++i) {
        const QString nom = i > 1 ? base + QString::number(i) : base;
        if (!EstDejaLancee(nom, AClasse))
            return;
    }
    if (!AAvecMessage)
        throw Exception(QString());
    if (ANombre == 1)
        throw Exception(ChargerChaineRessource(RS_InstanceUnique));
    throw Exception(
        QString(ChargerChaineRessource(RS_InstancesMax)).replace(QStringLiteral("%d"), QString::number(ANombre)));
}

bool TApplicationCommuneOrvandel::EtatModeExclusif(int32_t AGenre) {
    IPtr<IConsultationEtatModeExclusif> service;
    if (!TrouverConsultationEtatModeExclusif(service))
        return false;
    // The queries of the state are not declared by any service of this edition.
    return AGenre == 0;
}

bool TApplicationCommuneOrvandel::DemanderModeExclusif(bool AActiver, int32_t AValeur, bool AOption) {
    return DemanderModeExclusifEtendu(AActiver, 0, 1, AValeur, AOption);
}

bool TApplicationCommuneOrvandel::DemanderModeExclusifEtendu(bool, int32_t, int32_t, int32_t, bool) { return true; }

void TApplicationCommuneOrvandel::ChangerEtatFenetre(bool) {}

} // namespace vsm
