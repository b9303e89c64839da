#pragma once
// The service manager as the program sees it: services installed under a
// name with a display name, a program and its argument list, found again,
// queried, stopped and removed; and, inside a process the manager started,
// the dispatcher that connects the process to the manager and hands it the
// control codes. The program uses systemd; tests install an in-memory manager.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace vsm {

// Service states, numbered as the original service manager numbers them.
inline constexpr uint32_t SERVICE_STOPPED = 1;
inline constexpr uint32_t SERVICE_START_PENDING = 2;
inline constexpr uint32_t SERVICE_STOP_PENDING = 3;
inline constexpr uint32_t SERVICE_RUNNING = 4;
inline constexpr uint32_t SERVICE_CONTINUE_PENDING = 5;
inline constexpr uint32_t SERVICE_PAUSE_PENDING = 6;
inline constexpr uint32_t SERVICE_PAUSED = 7;

inline constexpr uint32_t SERVICE_CONTROL_STOP = 1;
inline constexpr uint32_t SERVICE_ACCEPT_STOP = 1;
inline constexpr uint32_t SERVICE_WIN32_OWN_PROCESS = 0x10;
inline constexpr uint32_t SERVICE_WIN32 = 0x30;
inline constexpr uint32_t SERVICE_INTERACTIVE_PROCESS = 0x100;
inline constexpr uint32_t SERVICE_AUTO_START = 2;
inline constexpr uint32_t SERVICE_ERROR_NORMAL = 1;
inline constexpr uint32_t SC_ACTION_RESTART = 1;
// The process was not started by the service manager.
inline constexpr uint32_t ERROR_FAILED_SERVICE_CONTROLLER_CONNECT = 1063;

struct TStatutService {
    uint32_t dwServiceType = 0;
    uint32_t dwCurrentState = 0;
    uint32_t dwControlsAccepted = 0;
    uint32_t dwWin32ExitCode = 0;
    uint32_t dwServiceSpecificExitCode = 0;
    uint32_t dwCheckPoint = 0;
    uint32_t dwWaitHint = 0;
};

struct TActionEchec {
    uint32_t Type = 0;
    uint32_t Delai = 0; // milliseconds
};

struct TConfigurationService {
    QString Nom;
    QString NomAffiche;
    QString Description;
    // The program and its arguments, each one a separate element: nothing is
    // ever parsed back out of a single command text.
    QString Programme;
    QStringList Arguments;
    QString Groupe;
    uint32_t TypeService = 0;
    uint32_t TypeDemarrage = 0;
    uint32_t ControleErreur = 0;
};

struct TServiceEnumere {
    QString Nom;
    QString NomAffiche;
    uint32_t Etat = 0;
};

class IGestionnaireServices {
public:
    virtual ~IGestionnaireServices();

    // Administration: false when the manager cannot be reached or refuses.
    virtual bool Disponible() = 0;
    // False when a service of that name exists or the name is not acceptable.
    virtual bool CreerService(const TConfigurationService& AConfiguration) = 0;
    virtual bool DefinirDescription(const QString& ANom, const QString& ADescription) = 0;
    // APeriode in seconds.
    virtual bool DefinirActionsEchec(const QString& ANom, uint32_t APeriode,
                                     const std::vector<TActionEchec>& AActions) = 0;
    // The removal takes effect once the service is stopped.
    virtual bool SupprimerService(const QString& ANom) = 0;
    // The current state, 0 when there is no such service.
    virtual uint32_t EtatService(const QString& ANom) = 0;
    virtual bool ArreterService(const QString& ANom) = 0;
    virtual bool EnumererServices(std::vector<TServiceEnumere>& AServices) = 0;
    virtual bool LireConfiguration(const QString& ANom, TConfigurationService& AConfiguration) = 0;
    // The load-order groups; false when they cannot be read (or the manager has none).
    virtual bool LireOrdreGroupes(QStringList& AGroupes) = 0;
    virtual bool EcrireOrdreGroupes(const QStringList& AGroupes) = 0;
    // Lets the manager work for a while (a removal completing, a service stopping).
    virtual void Attendre(uint32_t AMillisecondes) = 0;

    // On the dispatcher's thread: connects the process to the manager as the
    // service ANom, runs AMain, then hands every control code to AControle
    // (on a thread of the manager's) until the service reports it stopped.
    // Answers 0, or an error code when the process was not started by the manager.
    virtual uint32_t ExecuterRepartiteur(const QString& ANom, const std::function<void()>& AMain,
                                         const std::function<void(uint32_t)>& AControle) = 0;
    // Reports the service's status; callable from any thread.
    virtual bool SignalerStatut(const QString& ANom, const TStatutService& AStatut) = 0;
};

// The manager in use: systemd unless another was installed.
IGestionnaireServices& GestionnaireServices();
// Installs a manager (null: systemd again); answers the previous one (null for systemd).
IGestionnaireServices* PoserGestionnaireServices(IGestionnaireServices* AGestionnaire);

// A service name that can be a file name and a unit name: letters, digits,
// "_", "-", ".", "@", at most 200 characters, not beginning with ".".
bool NomServiceAcceptable(const QString& ANom);

} // namespace vsm
