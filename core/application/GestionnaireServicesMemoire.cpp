#include "core/application/GestionnaireServicesMemoire.h"

namespace vsm {

bool TGestionnaireServicesMemoire::Disponible() { return FDisponible; }

bool TGestionnaireServicesMemoire::CreerService(const TConfigurationService& AConfiguration) {
    if (!FDisponible || !NomServiceAcceptable(AConfiguration.Nom) || FServices.count(AConfiguration.Nom))
        return false;
    FServices[AConfiguration.Nom].Configuration = AConfiguration;
    return true;
}

bool TGestionnaireServicesMemoire::DefinirDescription(const QString& ANom, const QString& ADescription) {
    const auto it = FServices.find(ANom);
    if (it == FServices.end())
        return false;
    it->second.Configuration.Description = ADescription;
    return true;
}

bool TGestionnaireServicesMemoire::DefinirActionsEchec(const QString& ANom, uint32_t APeriode,
                                                       const std::vector<TActionEchec>& AActions) {
    const auto it = FServices.find(ANom);
    if (it == FServices.end())
        return false;
    it->second.PeriodeReinitialisation = APeriode;
    it->second.ActionsEchec = AActions;
    return true;
}

bool TGestionnaireServicesMemoire::SupprimerService(const QString& ANom) {
    const auto it = FServices.find(ANom);
    if (!FDisponible || it == FServices.end())
        return false;
    if (it->second.Etat == SERVICE_STOPPED)
        FServices.erase(it);
    else
        it->second.Supprime = true;
    return true;
}

uint32_t TGestionnaireServicesMemoire::EtatService(const QString& ANom) {
    const auto it = FServices.find(ANom);
    return !FDisponible || it == FServices.end() ? 0 : it->second.Etat;
}

bool TGestionnaireServicesMemoire::ArreterService(const QString& ANom) {
    const auto it = FServices.find(ANom);
    if (!FDisponible || it == FServices.end() || it->second.Etat != SERVICE_RUNNING)
        return false;
    PoserEtat(ANom, SERVICE_STOPPED);
    return true;
}

bool TGestionnaireServicesMemoire::EnumererServices(std::vector<TServiceEnumere>& AServices) {
    AServices.clear();
    if (!FDisponible)
        return false;
    for (const auto& [nom, service] : FServices)
        AServices.push_back({nom, service.Configuration.NomAffiche, service.Etat});
    return true;
}

bool TGestionnaireServicesMemoire::LireConfiguration(const QString& ANom, TConfigurationService& AConfiguration) {
    const auto it = FServices.find(ANom);
    if (!FDisponible || it == FServices.end())
        return false;
    AConfiguration = it->second.Configuration;
    return true;
}

bool TGestionnaireServicesMemoire::LireOrdreGroupes(QStringList& AGroupes) {
    if (!FGroupesLisibles)
        return false;
    AGroupes = FOrdreGroupes;
    return true;
}

bool TGestionnaireServicesMemoire::EcrireOrdreGroupes(const QStringList& AGroupes) {
    FOrdreGroupes = AGroupes;
    return true;
}

void TGestionnaireServicesMemoire::Attendre(uint32_t AMillisecondes) { FAttenteTotale += AMillisecondes; }

void TGestionnaireServicesMemoire::PoserEtat(const QString& ANom, uint32_t AEtat) {
    const auto it = FServices.find(ANom);
    if (it == FServices.end())
        return;
    it->second.Etat = AEtat;
    if (AEtat == SERVICE_STOPPED && it->second.Supprime)
        FServices.erase(it);
}

uint32_t TGestionnaireServicesMemoire::ExecuterRepartiteur(const QString&, const std::function<void()>& AMain,
                                                           const std::function<void(uint32_t)>& AControle) {
    {
        std::lock_guard<std::mutex> verrou(FVerrou);
        if (!FLanceParGestionnaire)
            return ERROR_FAILED_SERVICE_CONTROLLER_CONNECT;
    }
    AMain();
    std::unique_lock<std::mutex> verrou(FVerrou);
    for (;;) {
        FCondition.wait(verrou, [this] { return FArrete || !FControles.empty(); });
        if (!FControles.empty()) {
            const uint32_t code = FControles.front();
            FControles.pop_front();
            verrou.unlock();
            AControle(code);
            verrou.lock();
            continue;
        }
        return 0;
    }
}

bool TGestionnaireServicesMemoire::SignalerStatut(const QString&, const TStatutService& AStatut) {
    std::lock_guard<std::mutex> verrou(FVerrou);
    FEtatsSignales.push_back(AStatut.dwCurrentState);
    if (AStatut.dwCurrentState == SERVICE_STOPPED)
        FArrete = true;
    FCondition.notify_all();
    return true;
}

void TGestionnaireServicesMemoire::EnvoyerControle(uint32_t ACode) {
    std::lock_guard<std::mutex> verrou(FVerrou);
    FControles.push_back(ACode);
    FCondition.notify_all();
}

void TGestionnaireServicesMemoire::ReinitialiserRepartiteur() {
    std::lock_guard<std::mutex> verrou(FVerrou);
    FArrete = false;
    FControles.clear();
    FEtatsSignales.clear();
}

std::vector<uint32_t> TGestionnaireServicesMemoire::EtatsSignales() {
    std::lock_guard<std::mutex> verrou(FVerrou);
    return FEtatsSignales;
}

} // namespace vsm
