#include "core/containers/StockageDonnees.h"

#include "core/containers/DynArray.h"
#include "platform/rtl/Exceptions.h"

#include <algorithm>
#include <atomic>

namespace vsm {

// Identity of a thread that outlives it: the thread's own copy is dropped by a
// thread-local destructor when the thread ends, which marks it ended. Unlike a
// thread id, it is never reused by a later thread.
class TJetonThread {
public:
    std::atomic<bool> FTermine{false};
};

namespace {
// Read without touching the guard, so that it stays valid while the thread's
// other thread-local objects (or, on the main thread, static stores) are destroyed.
thread_local TJetonThread* tJeton = nullptr;

struct TGardienJeton {
    std::shared_ptr<TJetonThread> FJeton = std::make_shared<TJetonThread>();
    TGardienJeton() { tJeton = FJeton.get(); }
    ~TGardienJeton() {
        tJeton = nullptr;
        FJeton->FTermine.store(true, std::memory_order_release);
    }
};

const std::shared_ptr<TJetonThread>& JetonThreadCourant() {
    thread_local TGardienJeton gardien;
    return gardien.FJeton;
}
} // namespace

TDonneesThread::~TDonneesThread() = default;

TDonneesObjets::~TDonneesObjets() {
    if (!FOwnsObjects)
        return;
    // Taken out first: a destructor may look at the list.
    std::vector<TObjetInterfacable*> objets;
    objets.swap(FObjets);
    for (TObjetInterfacable* o : objets)
        if (o)
            o->Detruire();
}

TObjetInterfacable* TDonneesObjets::Items(int32_t AIndex) const {
    if (AIndex < 0 || AIndex >= Count())
        ErreurIndexListe(AIndex);
    return FObjets[std::size_t(AIndex)];
}

int32_t TDonneesObjets::Add(TObjetInterfacable* AObjet) {
    FObjets.push_back(AObjet);
    return Count() - 1;
}

int32_t TDonneesObjets::IndexOf(const TObjetInterfacable* AObjet) const {
    const auto it = std::find(FObjets.begin(), FObjets.end(), AObjet);
    return it == FObjets.end() ? -1 : int32_t(it - FObjets.begin());
}

bool TDonneesObjets::Extract(TObjetInterfacable* AObjet) {
    const int32_t i = IndexOf(AObjet);
    if (i < 0)
        return false;
    FObjets.erase(FObjets.begin() + i);
    return true;
}

IPtr<IInterface> TDonneesInterfaces::Items(int32_t AIndex) const {
    if (AIndex < 0 || AIndex >= Count())
        ErreurIndexListe(AIndex);
    return FInterfaces[std::size_t(AIndex)];
}

int32_t TDonneesInterfaces::Add(IPtr<IInterface> AInterface) {
    FInterfaces.push_back(std::move(AInterface));
    return Count() - 1;
}

int32_t TDonneesInterfaces::IndexOf(const IInterface* AInterface) const {
    for (std::size_t i = 0; i < FInterfaces.size(); ++i)
        if (FInterfaces[i].get() == AInterface)
            return int32_t(i);
    return -1;
}

bool TDonneesInterfaces::Remove(const IInterface* AInterface) {
    const int32_t i = IndexOf(AInterface);
    if (i < 0)
        return false;
    IPtr<IInterface> retiree = std::move(FInterfaces[std::size_t(i)]);
    FInterfaces.erase(FInterfaces.begin() + i);
    return true; // released here, after the list is consistent again
}

TStockageDonnees::~TStockageDonnees() = default;

void TStockageDonnees::ErreurGenreDonnees() {
    throw EInvalidOperation(QStringLiteral("Erreur interne : les données de ce stockage ne sont pas de ce genre."));
}

TObjetDeThread::TObjetDeThread(std::shared_ptr<TJetonThread> AThread, std::unique_ptr<TDonneesThread> AObjet)
    : FHandleThread(std::move(AThread)), FObjet(std::move(AObjet)) {}

TObjetDeThread::~TObjetDeThread() = default;

bool TObjetDeThread::EstThreadCourant() const { return FHandleThread.get() == tJeton; }

bool TObjetDeThread::EstThreadTermine() const { return FHandleThread->FTermine.load(std::memory_order_acquire); }

TStockageParThread::~TStockageParThread() { Vider(); }

void TStockageParThread::Vider() {
    std::vector<std::unique_ptr<TObjetDeThread>> entrees;
    {
        std::lock_guard verrou(FVerrou);
        entrees.swap(FObjetsParThread);
    }
    for (auto& e : entrees) {
        const bool courant = e->EstThreadCourant();
        const bool termine = e->EstThreadTermine();
        DetruireDonnees(e->ExtraireObjet(), courant, termine);
    }
}

TDonneesThread& TStockageParThread::GetDonnees() {
    const auto& jeton = JetonThreadCourant();
    std::lock_guard verrou(FVerrou);
    for (const auto& e : FObjetsParThread)
        if (e->EstThreadCourant())
            return *e->Objet();
    FObjetsParThread.push_back(std::make_unique<TObjetDeThread>(jeton, CreerDonnees()));
    return *FObjetsParThread.back()->Objet();
}

void TStockageParThread::Nettoyer() {
    std::vector<std::unique_ptr<TDonneesThread>> termines;
    {
        std::lock_guard verrou(FVerrou);
        auto fin = std::remove_if(FObjetsParThread.begin(), FObjetsParThread.end(), [&](auto& e) {
            if (!e->EstThreadTermine())
                return false;
            termines.push_back(e->ExtraireObjet());
            return true;
        });
        FObjetsParThread.erase(fin, FObjetsParThread.end());
    }
    DetruireListeDonnees(std::move(termines));
}

int32_t TStockageParThread::NombreThreads() const {
    std::lock_guard verrou(FVerrou);
    return int32_t(FObjetsParThread.size());
}

void TStockageParThread::DetruireDonnees(std::unique_ptr<TDonneesThread> ADonnees, bool, bool) { ADonnees.reset(); }

void TStockageParThread::DetruireListeDonnees(std::vector<std::unique_ptr<TDonneesThread>> AListe) {
    for (auto& d : AListe)
        DetruireDonnees(std::move(d), false, true);
}

TStockageObjetsParThread::~TStockageObjetsParThread() { Vider(); }

std::unique_ptr<TDonneesThread> TStockageObjetsParThread::CreerDonnees() {
    return std::make_unique<TDonneesObjets>(FOwnsObjects);
}

void TStockageObjetsParThread::DetruireDonnees(std::unique_ptr<TDonneesThread> ADonnees, bool AEstThreadCourant,
                                               bool AEstThreadTermine) {
    // A thread still running may still use its objects: they are not freed under it.
    if (!AEstThreadCourant && !AEstThreadTermine)
        if (auto* liste = dynamic_cast<TDonneesObjets*>(ADonnees.get()))
            liste->SetOwnsObjects(false);
    ADonnees.reset();
}

void TStockageObjetsParThread::DetruireListeDonnees(std::vector<std::unique_ptr<TDonneesThread>> AListe) {
    if (FOwnsObjects && !AListe.empty()) {
        auto& miennes = Donnees<TDonneesObjets>();
        for (auto& d : AListe) {
            auto* liste = dynamic_cast<TDonneesObjets*>(d.get());
            if (!liste)
                continue;
            for (TObjetInterfacable* o : *liste)
                if (miennes.IndexOf(o) < 0)
                    miennes.Add(o);
            liste->SetOwnsObjects(false);
        }
    }
    TStockageParThread::DetruireListeDonnees(std::move(AListe));
}

std::unique_ptr<TDonneesThread> TStockageInterfacesParThread::CreerDonnees() {
    return std::make_unique<TDonneesInterfaces>();
}

} // namespace vsm
