#pragma once
// The service manager over systemd's user instance: a service is a unit file
// "<name>.service" in $XDG_CONFIG_HOME/systemd/user whose ExecStart holds the
// program and its arguments, each quoted for systemd; systemctl is run with
// an argument list, never through a shell. A process started by systemd
// reports its state over the notification socket, and SIGTERM is its stop
// control. systemd has no load-order groups.

#include "core/application/GestionnaireServices.h"

#include <QtCore/QString>

#include <mutex>

namespace vsm {

class TGestionnaireServicesSystemd : public IGestionnaireServices {
public:
    TGestionnaireServicesSystemd();
    ~TGestionnaireServicesSystemd() override;

    bool Disponible() override;
    bool CreerService(const TConfigurationService& AConfiguration) override;
    bool DefinirDescription(const QString& ANom, const QString& ADescription) override;
    bool DefinirActionsEchec(const QString& ANom, uint32_t APeriode,
                             const std::vector<TActionEchec>& AActions) override;
    bool SupprimerService(const QString& ANom) override;
    uint32_t EtatService(const QString& ANom) override;
    bool ArreterService(const QString& ANom) override;
    bool EnumererServices(std::vector<TServiceEnumere>& AServices) override;
    bool LireConfiguration(const QString& ANom, TConfigurationService& AConfiguration) override;
    bool LireOrdreGroupes(QStringList& AGroupes) override;
    bool EcrireOrdreGroupes(const QStringList& AGroupes) override;
    void Attendre(uint32_t AMillisecondes) override;
    uint32_t ExecuterRepartiteur(const QString& ANom, const std::function<void()>& AMain,
                                 const std::function<void(uint32_t)>& AControle) override;
    bool SignalerStatut(const QString& ANom, const TStatutService& AStatut) override;

    // The folder of the unit files.
    static QString DossierUnites();
    static QString NomFichierUnite(const QString& ANom);
    // One argument of ExecStart: in double quotes, with "\", '"', "%" and "$"
    // escaped as systemd reads them.
    static QString CiterArgument(const QString& AArgument);
    // The arguments of an ExecStart value, quotes and escapes undone.
    static QStringList SeparerArguments(const QString& AValeur);
    // The unit file text of a configuration.
    static QString TexteUnite(const TConfigurationService& AConfiguration, uint32_t ARedemarrageSecondes);

private:
    // systemctl --user with these arguments; its exit code, -1 when it cannot run.
    int Systemctl(const QStringList& AArguments, QString* ASortie = nullptr);
    bool EcrireUnite(const QString& ANom, const QString& ATexte);
    // The pipe that tells the dispatcher the service stopped; under FVerrou.
    bool AssurerTubeArret();

    std::mutex FVerrou;
    int FTubeArret[2] = {-1, -1};
};

} // namespace vsm
