#include "core/application/ApplicationOrvandel.h"

#include "core/application/CmdLine.h"
#include "core/application/ServiceNTOrvandel.h"
#include "core/invocation/ServiceOrvandel.h"
#include "core/objects/I_MessageSimple.h"
#include "core/options/GestionAssertions.h"
#include "core/system/Fichiers.h"
#include "platform/rtl/Exceptions.h"
#include "platform/win/Arguments.h"
#include "platform/win/DossiersSpeciaux.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QtDebug>

namespace vsm {

namespace {

TApplicationOrvandel* gApplication = nullptr;

QString Remplacer(const QString& AModele, const QString& AValeur) {
    return QString(AModele).replace(QStringLiteral("%s"), AValeur);
}

QString NomExecutableDuProcessus() {
    QString chemin = win::Argument(0);
    if (chemin.isEmpty() && QCoreApplication::instance())
        chemin = QCoreApplication::applicationFilePath();
    return QFileInfo(chemin).completeBaseName();
}

// A failure that nothing may let through still leaves a trace for developers.
void TracerExceptionAvalee(const char* AEtape) {
    try {
        throw;
    } catch (const Exception& e) {
        qWarning("%s: %s", AEtape, qUtf8Printable(e.Message()));
    } catch (const std::exception& e) {
        qWarning("%s: %s", AEtape, e.what());
    } catch (...) {
        qWarning("%s: exception inconnue", AEtape);
    }
}

TApplicationPlateforme& Plateforme() { return TApplicationPlateforme::Instance(); }

bool InvoquerServicesDefaut() { return TServicesApplication::Invoquer(TServicesApplication::S_Defaut); }

void FinaliserModule() { TInstanceApplicationOrvandel::Finaliser(); }

} // namespace

const TModule ModuleApplicationOrvandel{"ApplicationOrvandel", nullptr, &FinaliserModule};

TCrochetsApplication& CrochetsApplication() {
    static TCrochetsApplication crochets;
    return crochets;
}

// ---------------------------------------------------------------- current application

void TInstanceApplicationOrvandel::DefinirInstance(TApplicationOrvandel* AApplication) {
    if (!gApplication)
        gApplication = AApplication;
}

TApplicationOrvandel* TInstanceApplicationOrvandel::Instance() {
    if (!gApplication)
        throw Exception(ChargerChaineRessource(RS_ApplicationNonInitialisee));
    return gApplication;
}

bool TInstanceApplicationOrvandel::Existe() { return gApplication != nullptr; }

void TInstanceApplicationOrvandel::Finaliser() {
    TApplicationOrvandel* application = gApplication;
    gApplication = nullptr;
    delete application;
}

void TInstanceApplicationOrvandel::Oublier(TApplicationOrvandel* AApplication) {
    if (gApplication == AApplication)
        gApplication = nullptr;
}

TApplicationOrvandel* ApplicationCourante() { return TInstanceApplicationOrvandel::Instance(); }

void DefinirApplicationCourante(TApplicationOrvandel* AApplication) {
    TInstanceApplicationOrvandel::DefinirInstance(AApplication);
}

// ---------------------------------------------------------------- TApplicationOrvandel

TApplicationOrvandel::TApplicationOrvandel()
    : TObjetInterfacable(false), FInvocateursMultiples(std::make_unique<TGestionnaireInvocateursMultiples>()) {
    FNomExecutable = NomExecutableDuProcessus();
    ApresCreation();
    FSurPremierMessage = TInvocateurMultiple::Creer<TNotifPremierMessage>();
}

IPtr<IInvocateurMultiple<TNotifFermetureApplication>> TApplicationOrvandel::NotificationFermeture() {
    return FInvocateursMultiples->Invocateur<TNotifFermetureApplication>();
}

TApplicationOrvandel::~TApplicationOrvandel() { TInstanceApplicationOrvandel::Oublier(this); }

void TApplicationOrvandel::ApresCreation() {}

void TApplicationOrvandel::MontrerErreur(const QString& AMessage, const QString& ATitre) {
    I_MessageSimple::AfficherMessage(true, AMessage, ATitre, cGenreMessageErreur, cBoutonsOK, nullptr, false, 0);
}

void TApplicationOrvandel::MontrerInformation(const QString& AMessage, const QString& ATitre) {
    I_MessageSimple::AfficherMessage(true, AMessage, ATitre, cGenreMessageInformation, cBoutonsOK, nullptr, false, 0);
}

void TApplicationOrvandel::AfficherErreur(const QString&, const QString& AMessage) { MontrerErreur(AMessage); }

bool TApplicationOrvandel::TraiterLigneDeCommande() { return false; }

void TApplicationOrvandel::CreerFiche(const std::function<TComposant*()>& AFabrique, TComposant** AReference) {
    Plateforme().CreateForm(AFabrique, AReference);
}

void TApplicationOrvandel::Executer() {
    try {
        if (TraiterLigneDeCommande())
            return;
        try {
            try {
                Initialiser();
                Preparer();
            } catch (const EAbort&) {
                Plateforme().Terminate();
            } catch (const Exception& e) {
                if (!e.Message().isEmpty())
                    MontrerErreur(e.Message());
                Plateforme().Terminate();
            }
            BoucleMessages();
        } catch (...) {
            TracerExceptionAvalee("Executer");
            try {
                Finaliser();
            } catch (...) {
                TracerExceptionAvalee("Finaliser");
            }
            return;
        }
        Finaliser();
    } catch (...) {
        TracerExceptionAvalee("Executer");
    }
}

void TApplicationOrvandel::Initialiser() {
    ++FNiveauInitialisation;
    if (FNiveauInitialisation != 1 || !Plateforme().Existe())
        return;
    InstallerGestionAssertions();
    TApplicationPlateforme& p = Plateforme();
    if (p.OnIdle)
        FOnIdlePrecedent = p.OnIdle;
    p.OnIdle = TIdleEvent(this, &TApplicationOrvandel::SurInactivite);
    if (ServiceNTOrvandel()->EstLance())
        ServiceNTOrvandel()->Demarrer();
    p.HookMainWindow(TCrochetFenetre(this, &TApplicationOrvandel::SurMessageFenetre));
    p.Initialize();
}

void TApplicationOrvandel::Preparer() {}

void TApplicationOrvandel::Finaliser() {
    if (FNiveauInitialisation == 1 && Plateforme().Existe()) {
        TApplicationPlateforme& p = Plateforme();
        NotificationFermeture()->Invocateur()();
        if (ServiceNTOrvandel()->EstLance())
            ServiceNTOrvandel()->Arreter();
        p.OnIdle = nullptr;
        p.UnhookMainWindow(TCrochetFenetre(this, &TApplicationOrvandel::SurMessageFenetre));
        p.MasquerFenetresSurgissantes();
        p.ShowHint = false;
        p.DetruireComposants();
        DesinstallerGestionAssertions();
    }
    --FNiveauInitialisation;
    ServiceNTOrvandel()->ArreterThreadService();
}

void TApplicationOrvandel::BoucleMessages() {
    TApplicationPlateforme& p = Plateforme();
    bool premierMessageTraite = false;
    p.SetRunning(true);
    try {
        if (p.MainForm() && p.ShowMainForm) {
            if (p.MainForm()->Minimisee())
                p.Minimize();
            else
                p.MainForm()->Afficher();
        }
        do {
            try {
                if (p.FileVide())
                    InvoquerServicesDefaut();
                p.HandleMessage();
                if (!premierMessageTraite) {
                    premierMessageTraite = true;
                    FSurPremierMessage->Invocateur()(this);
                }
            } catch (...) {
                p.HandleException(this);
            }
        } while (!p.Terminated());
        InvoquerServicesDefaut();
        TServicesApplication::Arreter();
    } catch (...) {
        p.SetRunning(false);
        throw;
    }
    p.SetRunning(false);
}

void TApplicationOrvandel::SurInactivite(void* ASender, bool& ADone) {
    if (FOnIdlePrecedent)
        FOnIdlePrecedent(ASender, ADone);
    if (FTraitementInactivite)
        FTraitementInactivite(ASender, ADone);
    const bool fini = TServicesApplication::Invoquer(TServicesApplication::S_OnIdle);
    ADone = ADone && fini;
}

bool TApplicationOrvandel::SurMessageFenetre(uint32_t AMessage) { return AMessage == WM_ENDSESSION; }

QString TApplicationOrvandel::NomAffiche() const {
    const auto& f = CrochetsApplication().NomAffiche;
    const QString nom = f ? f() : QString();
    return nom.isEmpty() ? FNomExecutable : nom;
}

// ---------------------------------------------------------------- services

QString TApplicationOrvandel::IdentifiantService() const { return ServiceNTOrvandel()->Identifiant(); }
void TApplicationOrvandel::SetIdentifiantService(const QString& AValeur) {
    ServiceNTOrvandel()->SetIdentifiant(AValeur);
}
QString TApplicationOrvandel::TitreService() const { return ServiceNTOrvandel()->Titre(); }
void TApplicationOrvandel::SetTitreService(const QString& AValeur) { ServiceNTOrvandel()->SetTitre(AValeur); }
QString TApplicationOrvandel::DescriptionService() const { return ServiceNTOrvandel()->Description(); }
void TApplicationOrvandel::SetDescriptionService(const QString& AValeur) {
    ServiceNTOrvandel()->SetDescription(AValeur);
}
QStringList TApplicationOrvandel::ParametresService() const { return ServiceNTOrvandel()->ParametresLigneDeCommande(); }
void TApplicationOrvandel::SetParametresService(const QStringList& AValeur) {
    ServiceNTOrvandel()->SetParametresLigneDeCommande(AValeur);
}
QString TApplicationOrvandel::GroupeService() const { return ServiceNTOrvandel()->Groupe(); }
void TApplicationOrvandel::SetGroupeService(const QString& AValeur) { ServiceNTOrvandel()->SetGroupe(AValeur); }

void TApplicationOrvandel::InstallerServiceWindows() { InstallerServiceEtInformer(NomAffiche()); }

void TApplicationOrvandel::InstallerServiceWindowsNomme(const QString& ANomApplication) {
    InstallerServiceEtInformer(ANomApplication);
}

void TApplicationOrvandel::DesinstallerServiceWindows() { DesinstallerServiceEtInformer(NomAffiche()); }

void TApplicationOrvandel::InstallerServiceEtInformer(const QString& ANomApplication) {
    const bool ok = TServiceControlManager::InstallerServiceNT(*ServiceNTOrvandel());
    InformerInstallation(ok ? Remplacer(ChargerChaineRessource(RS_InstallationServiceReussie), ANomApplication)
                            : ChargerChaineRessource(RS_RenouvelerOperation));
}

void TApplicationOrvandel::DesinstallerServiceEtInformer(const QString& ANomApplication) {
    const bool ok = TServiceControlManager::DesinstallerServiceNT(*ServiceNTOrvandel());
    InformerDesinstallation(ok ? Remplacer(ChargerChaineRessource(RS_DesinstallationServiceReussie), ANomApplication)
                               : ChargerChaineRessource(RS_RenouvelerOperation));
}

void TApplicationOrvandel::InformerInstallation(const QString& AMessage) {
    QString valeur;
    if (!TCmdLine::ValeurParam(QStringLiteral("install"), valeur))
        MontrerInformation(AMessage);
}

void TApplicationOrvandel::InformerDesinstallation(const QString& AMessage) {
    QString valeur;
    if (!TCmdLine::ValeurParam(QStringLiteral("uninstall"), valeur))
        MontrerInformation(AMessage);
}

// ---------------------------------------------------------------- temporary folder

QString TApplicationOrvandel::RepertoireTemporaire() {
    // Without TEMP the system's temporary folder serves: never a bare "\".
    QString temp = qEnvironmentVariable("TEMP");
    if (temp.isEmpty() || !QFileInfo(temp).isDir())
        temp = win::DossierTemporaire();
    while (temp.size() > 1 && temp.endsWith(u'/'))
        temp.chop(1);
    const QString base = (temp == QStringLiteral("/") ? QString() : temp) + QStringLiteral("/Orvandel");
    QDir().mkdir(base);
    const auto& f = CrochetsApplication().PremierNumeroVersion;
    QString version = f ? f() : QString();
    if (version.isEmpty())
        version = QStringLiteral("0");
    const QString dossier =
        base + u'/' + TFile::ReplaceIllegalChars(FNomExecutable + u'-' + version + u'-' + ClassName(), u'_');
    QDir().mkdir(dossier);
    return dossier + u'/';
}

} // namespace vsm
