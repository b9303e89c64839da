#pragma once
// A service manager held in memory, for tests and for runs without a real
// one: services are records, a removal waits until the service is stopped,
// and the dispatcher of a "started" process delivers the control codes that
// EnvoyerControle queues.

#include "core/application/GestionnaireServices.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

namespace vsm {

class TGestionnaireServicesMemoire : public IGestionnaireServices {
public:
    struct TService {
        TConfigurationService Configuration;
        uint32_t Etat = SERVICE_STOPPED;
        uint32_t PeriodeReinitialisation = 0;
        std::vector<TActionEchec> ActionsEchec;
        bool Supprime = false;
    };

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
    // Counts the time asked for; waits for nothing.
    void Attendre(uint32_t AMillisecondes) override;
    uint32_t ExecuterRepartiteur(const QString& ANom, const std::function<void()>& AMain,
                                 const std::function<void(uint32_t)>& AControle) override;
    bool SignalerStatut(const QString& ANom, const TStatutService& AStatut) override;

    // What the tests set and read.
    bool FDisponible = true;
    // Whether a dispatcher may connect (the process "was started by the manager").
    bool FLanceParGestionnaire = true;
    bool FGroupesLisibles = true;
    QStringList FOrdreGroupes;
    uint32_t FAttenteTotale = 0;
    std::map<QString, TService> FServices;

    // Queues a control code for the running dispatcher (any thread).
    void EnvoyerControle(uint32_t ACode);
    // The states reported so far, in order (any thread).
    std::vector<uint32_t> EtatsSignales();
    // Forgets a finished dispatcher (a stop reported earlier stays until then,
    // so that a stop reported before the dispatcher starts still ends it).
    void ReinitialiserRepartiteur();
    // Sets the state of a service as the manager would see it.
    void PoserEtat(const QString& ANom, uint32_t AEtat);

private:
    std::mutex FVerrou;
    std::condition_variable FCondition;
    std::deque<uint32_t> FControles;
    std::vector<uint32_t> FEtatsSignales;
    bool FArrete = false;
};

} // namespace vsm
