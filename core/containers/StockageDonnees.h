#pragma once
// Stores that hand each thread its own data object (a list of objects or of
// interfaces), created on that thread's first request, and collect the data of
// threads that have ended. Services keep their pending work in them.
//
//   TStockageObjetsParThread stockage(this, true);
//   stockage.Donnees<TDonneesObjets>().Add(objet);   // this thread's list
//   stockage.Nettoyer();                               // take over ended threads' objects

#include "core/objects/ObjetInterfacable.h"

#include <memory>
#include <mutex>
#include <vector>

namespace vsm {

// The data object of one thread.
class TDonneesThread {
public:
    virtual ~TDonneesThread();
};

// A list of objects; when it owns them it frees them (Detruire) with itself.
class TDonneesObjets : public TDonneesThread {
public:
    explicit TDonneesObjets(bool AOwnsObjects) : FOwnsObjects(AOwnsObjects) {}
    ~TDonneesObjets() override;
    TDonneesObjets(const TDonneesObjets&) = delete;
    TDonneesObjets& operator=(const TDonneesObjets&) = delete;

    bool OwnsObjects() const { return FOwnsObjects; }
    void SetOwnsObjects(bool AOwnsObjects) { FOwnsObjects = AOwnsObjects; }
    int32_t Count() const { return int32_t(FObjets.size()); }
    TObjetInterfacable* Items(int32_t AIndex) const;
    int32_t Add(TObjetInterfacable* AObjet);
    int32_t IndexOf(const TObjetInterfacable* AObjet) const;
    // Takes the object out of the list without freeing it; false when absent.
    bool Extract(TObjetInterfacable* AObjet);
    auto begin() const { return FObjets.begin(); }
    auto end() const { return FObjets.end(); }

private:
    std::vector<TObjetInterfacable*> FObjets;
    bool FOwnsObjects;
};

// A list of counted interface references.
class TDonneesInterfaces : public TDonneesThread {
public:
    int32_t Count() const { return int32_t(FInterfaces.size()); }
    IPtr<IInterface> Items(int32_t AIndex) const;
    int32_t Add(IPtr<IInterface> AInterface);
    int32_t IndexOf(const IInterface* AInterface) const;
    // Removes the first equal reference; false when absent.
    bool Remove(const IInterface* AInterface);
    void Clear() { FInterfaces.clear(); }
    auto begin() const { return FInterfaces.begin(); }
    auto end() const { return FInterfaces.end(); }

private:
    std::vector<IPtr<IInterface>> FInterfaces;
};

class TStockageDonnees {
public:
    // AProprietaire is not owned; services compare it with themselves.
    explicit TStockageDonnees(const void* AProprietaire = nullptr) : FProprietaire(AProprietaire) {}
    virtual ~TStockageDonnees();
    TStockageDonnees(const TStockageDonnees&) = delete;
    TStockageDonnees& operator=(const TStockageDonnees&) = delete;

    const void* Proprietaire() const { return FProprietaire; }
    void SetProprietaire(const void* AProprietaire) { FProprietaire = AProprietaire; }

    // The calling thread's data object.
    virtual TDonneesThread& GetDonnees() = 0;
    // Collects the data of ended threads; nothing in the base.
    virtual void Nettoyer() {}

    // The calling thread's data as the kind the store makes; EInvalidOperation otherwise.
    template <class D>
    D& Donnees() {
        D* d = dynamic_cast<D*>(&GetDonnees());
        if (!d)
            ErreurGenreDonnees();
        return *d;
    }

private:
    [[noreturn]] static void ErreurGenreDonnees();
    const void* FProprietaire;
};

// One interface list shared by every thread.
class TStockageInterfaces : public TStockageDonnees {
public:
    using TStockageDonnees::TStockageDonnees;
    TDonneesThread& GetDonnees() override { return FInterfaces; }

private:
    TDonneesInterfaces FInterfaces;
};

class TJetonThread;

// The entry of one thread: who it is and its data object.
class TObjetDeThread {
public:
    TObjetDeThread(std::shared_ptr<TJetonThread> AThread, std::unique_ptr<TDonneesThread> AObjet);
    ~TObjetDeThread();
    bool EstThreadCourant() const;
    // True once that thread has finished running.
    bool EstThreadTermine() const;
    TDonneesThread* Objet() const { return FObjet.get(); }
    std::unique_ptr<TDonneesThread> ExtraireObjet() { return std::move(FObjet); }

private:
    std::shared_ptr<TJetonThread> FHandleThread;
    std::unique_ptr<TDonneesThread> FObjet;
};

// One data object per thread, under a lock of its own. A class that overrides
// DetruireDonnees or DetruireListeDonnees calls Vider() in its destructor, so
// that its overrides still run when the entries are destroyed.
class TStockageParThread : public TStockageDonnees {
public:
    using TStockageDonnees::TStockageDonnees;
    ~TStockageParThread() override;

    TDonneesThread& GetDonnees() override;
    void Nettoyer() override;
    int32_t NombreThreads() const;

protected:
    virtual std::unique_ptr<TDonneesThread> CreerDonnees() = 0;
    // Frees the object in the base.
    virtual void DetruireDonnees(std::unique_ptr<TDonneesThread> ADonnees, bool AEstThreadCourant,
                                 bool AEstThreadTermine);
    // DetruireDonnees(object, false, true) on each in the base.
    virtual void DetruireListeDonnees(std::vector<std::unique_ptr<TDonneesThread>> AListe);
    // Destroys every entry (DetruireDonnees with the entry's thread state).
    void Vider();

private:
    mutable std::mutex FVerrou;
    std::vector<std::unique_ptr<TObjetDeThread>> FObjetsParThread;
};

// Per-thread object lists. When the store owns its objects, Nettoyer moves the
// objects of ended threads into the calling thread's list.
class TStockageObjetsParThread : public TStockageParThread {
public:
    TStockageObjetsParThread(const void* AProprietaire, bool AOwnsObjects)
        : TStockageParThread(AProprietaire), FOwnsObjects(AOwnsObjects) {}
    ~TStockageObjetsParThread() override;
    bool OwnsObjects() const { return FOwnsObjects; }

protected:
    std::unique_ptr<TDonneesThread> CreerDonnees() override;
    void DetruireDonnees(std::unique_ptr<TDonneesThread> ADonnees, bool AEstThreadCourant,
                         bool AEstThreadTermine) override;
    void DetruireListeDonnees(std::vector<std::unique_ptr<TDonneesThread>> AListe) override;

private:
    bool FOwnsObjects;
};

// Per-thread interface lists.
class TStockageInterfacesParThread : public TStockageParThread {
public:
    using TStockageParThread::TStockageParThread;

protected:
    std::unique_ptr<TDonneesThread> CreerDonnees() override;
};

} // namespace vsm
