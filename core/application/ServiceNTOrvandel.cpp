#include "core/application/ServiceNTOrvandel.h"

#include "core/application/ApplicationPlateforme.h"
#include "core/journal/ChainesRessources.h"
#include "platform/win/Arguments.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>

#include <memory>

namespace vsm {

namespace {

constexpr TChaineRessource RS_ServiceSupprime{
    "RS_ServiceSupprime", u"Le service %s a été supprimé, il n'est plus enregistré comme service Windows."};
constexpr TChaineRessource RS_ServiceArrete{
    "RS_ServiceArrete", u"Le service %s est arrêté, vous devez fermer le gestionnaire des services Windows et "
                        u"recommencer l'opération ou redémarrer Windows."};
constexpr TChaineRessource RS_ServiceEnDemarrage{"RS_ServiceEnDemarrage",
                                                 u"Le service %s est en cours de démarrage ..."};
constexpr TChaineRessource RS_ServiceEnArret{"RS_ServiceEnArret", u"Le service %s est en cours d'arrêt ..."};
constexpr TChaineRessource RS_ServiceLance{"RS_ServiceLance", u"Le service %s est lancé ..."};
constexpr TChaineRessource RS_ServiceEnRedemarrage{"RS_ServiceEnRedemarrage",
                                                   u"Le service %s est en cours de redémarrage ..."};
constexpr TChaineRessource RS_ServiceVaEtreSuspendu{"RS_ServiceVaEtreSuspendu", u"Le service %s va être suspendu ..."};
constexpr TChaineRessource RS_ServiceSuspendu{"RS_ServiceSuspendu", u"Le service %s est suspendu ..."};

std::unique_ptr<TServiceNTOrvandel>& ServiceProcessus() {
    static std::unique_ptr<TServiceNTOrvandel> service;
    return service;
}

TCompteurModule gCompteur;

void InitialiserModule() {
    if (gCompteur.Initialiser() && !ServiceProcessus())
        ServiceProcessus() = std::make_unique<TServiceNTOrvandel>();
}

void FinaliserModule() {
    if (gCompteur.Finaliser())
        ServiceProcessus().reset();
}

bool SvcSurLaLigneDeCommande() {
    for (int i = 1; i < win::NombreArguments(); ++i) {
        const QString a = win::Argument(i);
        if ((a.startsWith(u'-') || a.startsWith(u'/')) &&
            a.mid(1).compare(QStringLiteral("svc"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString TexteEtat(uint32_t AEtat) {
    switch (AEtat) {
    case 0:
        return ChargerChaineRessource(RS_ServiceSupprime);
    case SERVICE_STOPPED:
        return ChargerChaineRessource(RS_ServiceArrete);
    case SERVICE_START_PENDING:
        return ChargerChaineRessource(RS_ServiceEnDemarrage);
    case SERVICE_STOP_PENDING:
        return ChargerChaineRessource(RS_ServiceEnArret);
    case SERVICE_RUNNING:
        return ChargerChaineRessource(RS_ServiceLance);
    case SERVICE_CONTINUE_PENDING:
        return ChargerChaineRessource(RS_ServiceEnRedemarrage);
    case SERVICE_PAUSE_PENDING:
        return ChargerChaineRessource(RS_ServiceVaEtreSuspendu);
    case SERVICE_PAUSED:
        return ChargerChaineRessource(RS_ServiceSuspendu);
    default:
        return QString();
    }
}

} // namespace

const TModule ModuleServiceNTOrvandel{"ServiceNTOrvandel", &InitialiserModule, &FinaliserModule};

TServiceNTOrvandel* ServiceNTOrvandel() {
    if (!ServiceProcessus())
        ServiceProcessus() = std::make_unique<TServiceNTOrvandel>();
    return ServiceProcessus().get();
}

// ---------------------------------------------------------------- TServiceNTOrvandel

TServiceNTOrvandel::TServiceNTOrvandel() : FEstLance(SvcSurLaLigneDeCommande()) {}

TServiceNTOrvandel::~TServiceNTOrvandel() {
    if (FStartThread.joinable())
        ArreterThreadService();
}

void TServiceNTOrvandel::Demarrer() {
    if (FStartThread.joinable())
        return;
    {
        std::lock_guard<std::mutex> verrou(FVerrou);
        FArretEnCours = false;
        FServiceStatus = TStatutService();
        FCodeRetourThread = 0;
    }
    const QString nom = FIdentifiant;
    FStartThread = std::thread([this, nom] {
        const uint32_t code = GestionnaireServices().ExecuterRepartiteur(
            nom, [this] { Main(); }, [this](uint32_t ACode) { CtrlHandler(ACode); });
        std::lock_guard<std::mutex> verrou(FVerrou);
        FCodeRetourThread = code;
    });
}

void TServiceNTOrvandel::Main() {
    {
        std::lock_guard<std::mutex> verrou(FVerrou);
        // A stop reported before the manager started the service wins.
        if (FArretEnCours || FServiceStatus.dwCurrentState == SERVICE_STOPPED)
            return;
        FServiceStatus.dwServiceType = SERVICE_WIN32;
        FServiceStatus.dwCurrentState = SERVICE_START_PENDING;
        FServiceStatus.dwControlsAccepted = SERVICE_ACCEPT_STOP;
        // The dispatcher routes the control codes to CtrlHandler for this service.
        FHServiceStatus = 1;
        FServiceStatus.dwCurrentState = SERVICE_RUNNING;
        FServiceStatus.dwCheckPoint = 0;
        FServiceStatus.dwWaitHint = 0;
    }
    SignalerStatut();
}

void TServiceNTOrvandel::CtrlHandler(uint32_t ACodeControle) {
    if (ACodeControle != SERVICE_CONTROL_STOP)
        return;
    SignalerArretEnCours();
    TApplicationPlateforme::PosterQuitter();
}

void TServiceNTOrvandel::Arreter() {
    if (!ArretEnCours())
        CtrlHandler(SERVICE_CONTROL_STOP);
}

void TServiceNTOrvandel::ArreterThreadService() {
    if (!FStartThread.joinable())
        return;
    SignalerArret();
    FStartThread.join();
}

void TServiceNTOrvandel::SignalerArretEnCours() {
    {
        std::lock_guard<std::mutex> verrou(FVerrou);
        FServiceStatus.dwCurrentState = SERVICE_STOP_PENDING;
        FServiceStatus.dwWin32ExitCode = 0;
        FServiceStatus.dwCheckPoint = 0;
        FServiceStatus.dwWaitHint = 0;
    }
    SignalerStatut();
    std::lock_guard<std::mutex> verrou(FVerrou);
    FArretEnCours = true;
}

void TServiceNTOrvandel::SignalerArret() {
    {
        std::lock_guard<std::mutex> verrou(FVerrou);
        FServiceStatus.dwCurrentState = SERVICE_STOPPED;
    }
    SignalerStatut();
}

void TServiceNTOrvandel::SignalerStatut() {
    TStatutService statut;
    QString nom;
    {
        std::lock_guard<std::mutex> verrou(FVerrou);
        statut = FServiceStatus;
        nom = FIdentifiant;
    }
    GestionnaireServices().SignalerStatut(nom, statut);
}

TStatutService TServiceNTOrvandel::Statut() const {
    std::lock_guard<std::mutex> verrou(FVerrou);
    return FServiceStatus;
}

bool TServiceNTOrvandel::ArretEnCours() const {
    std::lock_guard<std::mutex> verrou(FVerrou);
    return FArretEnCours;
}

uint32_t TServiceNTOrvandel::CodeRetourThread() const {
    std::lock_guard<std::mutex> verrou(FVerrou);
    return FCodeRetourThread;
}

// ---------------------------------------------------------------- TListeServices

bool TListeServices::Charger() {
    FServices.clear();
    if (!GestionnaireServices().Disponible())
        return false;
    if (!GestionnaireServices().EnumererServices(FServices)) {
        FServices.clear();
        return false;
    }
    return true;
}

const TServiceEnumere* TListeServices::GetService(uint32_t AIndice) const {
    if (AIndice == 0 || AIndice > FServices.size())
        return nullptr;
    return &FServices[AIndice - 1];
}

// ---------------------------------------------------------------- TServiceControlManager

QString TServiceControlManager::FichierExecutable() {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
}

bool TServiceControlManager::InstallerServiceNT(const TServiceNTOrvandel& AService) {
    if (AService.EstLance())
        return false;
    IGestionnaireServices& gestionnaire = GestionnaireServices();
    if (!gestionnaire.Disponible())
        return false;
    TConfigurationService configuration;
    configuration.Nom = AService.Identifiant();
    configuration.NomAffiche = cPrefixeServicesOrvandel + AService.Titre();
    configuration.Programme = FichierExecutable();
    configuration.Arguments = AService.ParametresLigneDeCommande();
    configuration.Arguments << QStringLiteral("-svc");
    configuration.TypeService = SERVICE_WIN32_OWN_PROCESS | SERVICE_INTERACTIVE_PROCESS;
    configuration.TypeDemarrage = SERVICE_AUTO_START;
    configuration.ControleErreur = SERVICE_ERROR_NORMAL;
    configuration.Groupe = AService.Groupe();
    const bool cree = gestionnaire.CreerService(configuration);
    if (!AService.Groupe().isEmpty()) {
        QStringList groupes;
        if (gestionnaire.LireOrdreGroupes(groupes) && !groupes.contains(AService.Groupe())) {
            groupes << AService.Groupe();
            gestionnaire.EcrireOrdreGroupes(groupes);
        }
    }
    if (cree) {
        gestionnaire.DefinirDescription(configuration.Nom, AService.Description());
        gestionnaire.DefinirActionsEchec(
            configuration.Nom, 1800,
            {{SC_ACTION_RESTART, 60000}, {SC_ACTION_RESTART, 60000}, {SC_ACTION_RESTART, 900000}});
    }
    return cree;
}

bool TServiceControlManager::DesinstallerServiceNT(const TServiceNTOrvandel& AService) {
    return DesinstallerServiceNT(AService.Identifiant());
}

bool TServiceControlManager::DesinstallerServiceNT(const QString& ANomService) {
    IGestionnaireServices& gestionnaire = GestionnaireServices();
    return gestionnaire.Disponible() && gestionnaire.SupprimerService(ANomService);
}

uint32_t TServiceControlManager::EtatDuServiceNT(const TServiceNTOrvandel& AService) {
    return EtatDuServiceNT(AService.Identifiant());
}

uint32_t TServiceControlManager::EtatDuServiceNT(const QString& ANomService) {
    IGestionnaireServices& gestionnaire = GestionnaireServices();
    return gestionnaire.Disponible() ? gestionnaire.EtatService(ANomService) : 0;
}

bool TServiceControlManager::ServiceNTEstInstalle(const TServiceNTOrvandel& AService) {
    return EtatDuServiceNT(AService) != 0;
}

bool TServiceControlManager::ServiceNTEstInstalle(const QString& ANomService) {
    return EtatDuServiceNT(ANomService) != 0;
}

bool TServiceControlManager::StopperServiceNT(const QString& ANomService) {
    IGestionnaireServices& gestionnaire = GestionnaireServices();
    return gestionnaire.Disponible() && gestionnaire.ArreterService(ANomService);
}

bool TServiceControlManager::ChercherServicesOrvandel(QStringList& AIdentsSvc, QStringList& ATitresSvc,
                                                      const QString& AFichierExe, const QString& ACritereTitre) {
    TListeServices liste;
    if (!liste.Charger())
        return false;
    bool trouve = false;
    for (uint32_t i = 1; i <= liste.NombreServices(); ++i) {
        const TServiceEnumere* s = liste.GetService(i);
        if (!s->NomAffiche.startsWith(cPrefixeServicesOrvandel))
            continue;
        if (!ACritereTitre.isEmpty() && !s->NomAffiche.contains(ACritereTitre))
            continue;
        if (!AFichierExe.isEmpty()) {
            TConfigurationService configuration;
            if (!GestionnaireServices().LireConfiguration(s->Nom, configuration))
                continue;
            if (configuration.Programme.compare(AFichierExe, Qt::CaseInsensitive) != 0)
                continue;
        }
        AIdentsSvc << s->Nom;
        ATitresSvc << s->NomAffiche;
        trouve = true;
    }
    return trouve;
}

bool TServiceControlManager::IlExisteUnServiceOrvandel() {
    TListeServices liste;
    if (!liste.Charger())
        return false;
    for (uint32_t i = 1; i <= liste.NombreServices(); ++i) {
        if (liste.GetService(i)->NomAffiche.startsWith(cPrefixeServicesOrvandel))
            return true;
    }
    return false;
}

bool TServiceControlManager::IlExisteUnServiceOrvandel(const QString& ACritereTitre, const QString& AFichierExe) {
    QStringList idents, titres;
    return ChercherServicesOrvandel(idents, titres, AFichierExe, ACritereTitre);
}

void TServiceControlManager::DesinstallerServicesOrvandel(const QString& ACritereTitre, QString& AMessage) {
    AMessage.clear();
    QStringList idents, titres;
    ChercherServicesOrvandel(idents, titres, QString(), ACritereTitre);
    for (qsizetype i = 0; i < idents.size(); ++i) {
        DesinstallerServiceNT(idents[i]);
        GestionnaireServices().Attendre(1000);
        const QString texte = TexteEtat(EtatDuServiceNT(idents[i]));
        if (!AMessage.isEmpty())
            AMessage += QStringLiteral("\r\n");
        AMessage += QString(texte).replace(QStringLiteral("%s"), titres[i]);
    }
}

} // namespace vsm
