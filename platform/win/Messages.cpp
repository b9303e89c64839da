#include "platform/win/Messages.h"

#include "platform/rtl/Exceptions.h"

#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QThread>

#include <atomic>

namespace vsm::win {

namespace {

std::atomic<TTestEntreesEnAttente>& TestEntrees() {
    static std::atomic<TTestEntreesEnAttente> test{nullptr};
    return test;
}

std::atomic<TEtapeMessage>& EtapeInstallee() {
    static std::atomic<TEtapeMessage> etape{nullptr};
    return etape;
}

void EtapeParDefaut() {
    if (QCoreApplication::closingDown())
        throw EAbort(QStringLiteral("Fermeture de l'application en cours"));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

} // namespace

void TraiterMessagesEnFile() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void TraiterMessageSuivant() {
    const TEtapeMessage etape = EtapeInstallee().load();
    if (etape)
        etape();
    else
        EtapeParDefaut();
}

void InstallerEtapeMessage(TEtapeMessage AEtape) { EtapeInstallee().store(AEtape); }

void InstallerTestEntreesEnAttente(TTestEntreesEnAttente ATest) { TestEntrees().store(ATest); }

bool EntreesEnAttente() {
    const TTestEntreesEnAttente test = TestEntrees().load();
    return test && test();
}

void ReveillerThreadPrincipal() {
    // The dispatcher keeps a wake-up until its next wait: a wake-up given just
    // before the main thread starts waiting is not lost.
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    if (QAbstractEventDispatcher* repartiteur = QAbstractEventDispatcher::instance(application->thread()))
        repartiteur->wakeUp();
}

} // namespace vsm::win
