#pragma once
// What the lower layers may ask of the application's windows without knowing
// the user interface: the interface layer installs these services at start-up.
// Until it does, there are no windows to disable and a request to bring the
// main window to the front is only counted.
// Main thread only.

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>

class QObject;

namespace vsm::win {

struct TServicesFenetres {
    // The top-level windows of the main thread that are visible, enabled and
    // not the application's own hidden window: those a wait would disable.
    std::function<QList<QObject*>()> FenetresADesactiver;
    // Enables (true) or disables (false) one of those windows.
    std::function<void(QObject* AFenetre, bool AActive)> ActiverFenetre;
    // Restores the window of that class and title (the main window when both
    // are empty) if it is minimised, and brings it to the foreground.
    std::function<void(const QString& AClasseFenetre, const QString& ATitre)> AmenerAuPremierPlan;
};

// Replaces the installed services (an empty member means "nothing to do").
void InstallerServicesFenetres(const TServicesFenetres& AServices);
const TServicesFenetres& ServicesFenetres();

// The windows that a wait would disable; empty without an interface layer.
QList<QObject*> FenetresADesactiver();
// Enables or disables one window; nothing without an interface layer.
void ActiverFenetre(QObject* AFenetre, bool AActive);
// Brings a window to the front through the installed service.
void AmenerAuPremierPlan(const QString& AClasseFenetre, const QString& ATitre);
// How many requests to come to the front this process has received, served or not.
int NombreDemandesPremierPlan();

} // namespace vsm::win
