#pragma once
// The program as a service of the service manager. TServiceNTOrvandel
// describes the service this program is or would be and, in a process the
// manager started (switch "svc"), connects it to the manager on a dispatcher
// thread: the running and stopping states are reported, and the manager's
// stop request posts a quit message to the main thread. TServiceControlManager
// installs, finds, queries, stops and removes the system's services, all
// carrying the display-name prefix "Orvandel - ".

#include "core/application/GestionnaireServices.h"
#include "core/modules/Module.h"
#include "core/objects/ClasseFinalisable.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <mutex>
#include <thread>
#include <vector>

namespace vsm {

inline const QString cPrefixeServicesOrvandel = QStringLiteral("Orvandel - ");

class TServiceNTOrvandel {
public:
    // EstLance when "svc" is on the command line after "-" or "/", in any letter case.
    TServiceNTOrvandel();
    // Reports the stop and waits for the dispatcher when one was started.
    ~TServiceNTOrvandel();
    TServiceNTOrvandel(const TServiceNTOrvandel&) = delete;
    TServiceNTOrvandel& operator=(const TServiceNTOrvandel&) = delete;

    const QString& Identifiant() const { return FIdentifiant; }
    void SetIdentifiant(const QString& AValeur) { FIdentifiant = AValeur; }
    const QString& Titre() const { return FTitre; }
    void SetTitre(const QString& AValeur) { FTitre = AValeur; }
    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& AValeur) { FDescription = AValeur; }
    // The extra arguments the installed service receives, one element each.
    const QStringList& ParametresLigneDeCommande() const { return FParametresLigneDeCommande; }
    void SetParametresLigneDeCommande(const QStringList& AValeur) { FParametresLigneDeCommande = AValeur; }
    const QString& Groupe() const { return FNomGroupe; }
    void SetGroupe(const QString& AValeur) { FNomGroupe = AValeur; }
    bool EstLance() const { return FEstLance; }
    // Tests run the service side without a real command line.
    void SetEstLance(bool AValeur) { FEstLance = AValeur; }

    // Starts the dispatcher thread.
    void Demarrer();
    // The service's main procedure (dispatcher thread): reports running.
    void Main();
    // The manager's control codes: the stop reports "stop pending" and posts
    // the quit message to the main thread; other codes are ignored.
    void CtrlHandler(uint32_t ACodeControle);
    // As the stop control, unless a stop is under way.
    void Arreter();
    // Reports the service stopped and waits for the dispatcher to return;
    // nothing when no dispatcher was started.
    void ArreterThreadService();
    void SignalerArretEnCours();
    void SignalerArret();

    TStatutService Statut() const;
    bool ArretEnCours() const;
    bool ThreadDemarre() const { return FStartThread.joinable(); }
    // The dispatcher's answer: 0, or the error code when it could not connect.
    uint32_t CodeRetourThread() const;

private:
    void SignalerStatut();

    QString FIdentifiant;
    QString FTitre;
    QString FDescription;
    QStringList FParametresLigneDeCommande;
    QString FNomGroupe;
    bool FArretEnCours = false;
    bool FEstLance = false;
    uintptr_t FHServiceStatus = 0;
    TStatutService FServiceStatus;
    std::thread FStartThread;
    uint32_t FCodeRetourThread = 0;
    mutable std::mutex FVerrou;
};

// The process's service object (created on first use or by the module, freed
// by the module's finalisation).
TServiceNTOrvandel* ServiceNTOrvandel();
extern const TModule ModuleServiceNTOrvandel;

class TListeServices {
public:
    // Reads the manager's services; false (count 0) when it cannot be reached.
    bool Charger();
    uint32_t NombreServices() const { return uint32_t(FServices.size()); }
    // Counted from 1; null for 0 or past the count.
    const TServiceEnumere* GetService(uint32_t AIndice) const;

private:
    std::vector<TServiceEnumere> FServices;
};

class TServiceControlManager : public TClasseNonInstanciable {
public:
    // False from a process that runs as a service, or when the manager refuses.
    static bool InstallerServiceNT(const TServiceNTOrvandel& AService);
    static bool DesinstallerServiceNT(const TServiceNTOrvandel& AService);
    static bool DesinstallerServiceNT(const QString& ANomService);
    // SERVICE_STOPPED .. SERVICE_PAUSED, or 0 when there is no such service.
    static uint32_t EtatDuServiceNT(const TServiceNTOrvandel& AService);
    static uint32_t EtatDuServiceNT(const QString& ANomService);
    static bool ServiceNTEstInstalle(const TServiceNTOrvandel& AService);
    static bool ServiceNTEstInstalle(const QString& ANomService);
    static bool StopperServiceNT(const QString& ANomService);
    // The system's services (display name beginning with the prefix), whose
    // display name holds ACritereTitre (when given; case counts) and whose
    // program is AFichierExe (when given; case ignored).
    static bool ChercherServicesOrvandel(QStringList& AIdentsSvc, QStringList& ATitresSvc, const QString& AFichierExe,
                                         const QString& ACritereTitre);
    static bool IlExisteUnServiceOrvandel();
    static bool IlExisteUnServiceOrvandel(const QString& ACritereTitre, const QString& AFichierExe);
    // Removes the matching services and tells, one line each, the state each one is left in.
    static void DesinstallerServicesOrvandel(const QString& ACritereTitre, QString& AMessage);

    // The full path of the running program.
    static QString FichierExecutable();
};

} // namespace vsm
