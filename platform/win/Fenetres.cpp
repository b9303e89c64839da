#include "platform/win/Fenetres.h"

namespace vsm::win {

namespace {

TServicesFenetres& Services() {
    static TServicesFenetres services;
    return services;
}

int& CompteurPremierPlan() {
    static int compteur = 0;
    return compteur;
}

} // namespace

void InstallerServicesFenetres(const TServicesFenetres& AServices) { Services() = AServices; }

const TServicesFenetres& ServicesFenetres() { return Services(); }

QList<QObject*> FenetresADesactiver() {
    const TServicesFenetres& services = Services();
    return services.FenetresADesactiver ? services.FenetresADesactiver() : QList<QObject*>();
}

void ActiverFenetre(QObject* AFenetre, bool AActive) {
    const TServicesFenetres& services = Services();
    if (AFenetre && services.ActiverFenetre)
        services.ActiverFenetre(AFenetre, AActive);
}

void AmenerAuPremierPlan(const QString& AClasseFenetre, const QString& ATitre) {
    ++CompteurPremierPlan();
    const TServicesFenetres& services = Services();
    if (services.AmenerAuPremierPlan)
        services.AmenerAuPremierPlan(AClasseFenetre, ATitre);
}

int NombreDemandesPremierPlan() { return CompteurPremierPlan(); }

} // namespace vsm::win
