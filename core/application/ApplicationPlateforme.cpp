#include "core/application/ApplicationPlateforme.h"

#include "core/objects/I_MessageSimple.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/ProcedureInitialisation.h"

#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QThread>

#include <algorithm>

namespace vsm {

namespace {

std::atomic<QAbstractEventDispatcher*> gRepartiteurPrincipal{nullptr};

QAbstractEventDispatcher* RepartiteurPrincipal() {
    QAbstractEventDispatcher* d = gRepartiteurPrincipal.load();
    if (!d) {
        if (QCoreApplication* app = QCoreApplication::instance())
            d = QAbstractEventDispatcher::instance(app->thread());
    }
    return d;
}

// Notes that the main thread delivered an event: not every dispatcher counts
// the posted events it delivers.
class TObservateurEvenements : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent*) override {
        Recu = true;
        return false;
    }
    bool Recu = false;
};

QPointer<TObservateurEvenements> gObservateur;

TObservateurEvenements* Observateur() {
    if (!gObservateur) {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app)
            return nullptr;
        // Owned by the application object, freed with it.
        gObservateur = new TObservateurEvenements(app);
        app->installEventFilter(gObservateur);
    }
    return gObservateur;
}

} // namespace

TComposant::~TComposant() = default;

TApplicationPlateforme& TApplicationPlateforme::Instance() {
    static TApplicationPlateforme instance;
    return instance;
}

bool TApplicationPlateforme::Existe() const { return QCoreApplication::instance() != nullptr; }

void TApplicationPlateforme::Initialize() {
    if (QCoreApplication* app = QCoreApplication::instance())
        gRepartiteurPrincipal.store(QAbstractEventDispatcher::instance(app->thread()));
    ExecuterProcedureInitialisation();
}

void TApplicationPlateforme::Terminate() { PosterQuitter(); }

void TApplicationPlateforme::PosterQuitter() {
    Instance().FQuitterDemande.store(true);
    if (QAbstractEventDispatcher* d = RepartiteurPrincipal())
        d->wakeUp();
}

void TApplicationPlateforme::Reinitialiser() {
    FQuitterDemande.store(false);
    FTerminated = false;
    FFileVide = true;
    FMinimisee = false;
}

bool TApplicationPlateforme::ConsommerQuitter() {
    if (!FQuitterDemande.exchange(false))
        return false;
    FTerminated = true;
    return true;
}

void TApplicationPlateforme::HandleMessage() {
    QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance(QThread::currentThread());
    if (!d) {
        // Without a dispatcher there is nothing to wait for: only quit messages.
        ConsommerQuitter();
        bool done = true;
        OnIdle(this, done);
        ConsommerQuitter();
        FFileVide = true;
        return;
    }
    TObservateurEvenements* observateur = Observateur();
    if (observateur)
        observateur->Recu = false;
    const bool traite = d->processEvents(QEventLoop::AllEvents) || (observateur && observateur->Recu);
    if (ConsommerQuitter()) {
        FFileVide = true;
        return;
    }
    FFileVide = !traite;
    if (traite)
        return;
    bool done = true;
    OnIdle(this, done);
    if (ConsommerQuitter())
        return;
    if (done)
        d->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    ConsommerQuitter();
}

void TApplicationPlateforme::HandleException(void* ASender) {
    const std::exception_ptr e = std::current_exception();
    if (!e)
        return;
    try {
        if (OnException) {
            OnException(ASender, e);
            return;
        }
        try {
            std::rethrow_exception(e);
        } catch (const EAbort&) {
        } catch (const Exception& ex) {
            I_MessageSimple::AfficherMessage(true, ex.Message(), QString(), cGenreMessageErreur, cBoutonsOK, nullptr,
                                             false, 0);
        } catch (const std::exception& ex) {
            I_MessageSimple::AfficherMessage(true, QString::fromLocal8Bit(ex.what()), QString(), cGenreMessageErreur,
                                             cBoutonsOK, nullptr, false, 0);
        }
    } catch (...) {
        // Showing the error failed: nothing more can be done here.
    }
}

void TApplicationPlateforme::CreateForm(const std::function<TComposant*()>& AFabrique, TComposant** AReference) {
    std::unique_ptr<TComposant> composant(AFabrique());
    TComposant* c = composant.get();
    FComposants.push_back(std::move(composant));
    if (!FMainForm && c && c->EstFiche())
        FMainForm = c;
    if (AReference)
        *AReference = c;
}

void TApplicationPlateforme::MasquerFenetresSurgissantes() {
    for (const auto& c : FComposants) {
        if (c && c->EstFiche() && c.get() != FMainForm)
            c->Masquer();
    }
}

void TApplicationPlateforme::DetruireComposants() {
    for (const auto& c : FComposants) {
        if (c)
            c->MarquerDestruction();
    }
    FMainForm = nullptr;
    while (!FComposants.empty()) {
        std::unique_ptr<TComposant> c = std::move(FComposants.back());
        FComposants.pop_back();
        c.reset();
    }
}

void TApplicationPlateforme::HookMainWindow(const TCrochetFenetre& ACrochet) {
    if (ACrochet && std::find(FCrochets.begin(), FCrochets.end(), ACrochet) == FCrochets.end())
        FCrochets.push_back(ACrochet);
}

void TApplicationPlateforme::UnhookMainWindow(const TCrochetFenetre& ACrochet) {
    const auto it = std::find(FCrochets.begin(), FCrochets.end(), ACrochet);
    if (it != FCrochets.end())
        FCrochets.erase(it);
}

bool TApplicationPlateforme::EnvoyerMessageFenetre(uint32_t AMessage) {
    const std::vector<TCrochetFenetre> crochets = FCrochets;
    for (const TCrochetFenetre& c : crochets) {
        if (c(AMessage))
            return true;
    }
    if (AMessage == WM_ENDSESSION)
        Terminate();
    return false;
}

} // namespace vsm
