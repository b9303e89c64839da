#pragma once
// Application services: the background jobs of the process (object verifiers,
// scheduled tasks, deferred release, collection of a worker's result). The
// message loop invokes the registered services of the default kind whenever
// its queue is empty, and those of the idle kind from its idle handler.

#include "core/containers/StockageDonnees.h"
#include "core/invocation/InvocateurMultiple.h"
#include "core/meta/Resultat.h"
#include "core/objects/ClasseFinalisable.h"

#include <array>
#include <memory>

namespace vsm {

struct IServiceOrvandel : IInterface {
    static constexpr TGUID IID = "{1C4FC6CA-13B2-43DA-896D-A8534D13CB79}"_guid;
    virtual QString GetNom() = 0;
    virtual bool GetServiceActif() = 0;
    virtual void SetServiceActif(bool AValeur) = 0;
    virtual bool GetInvoquerUneSeuleFois() = 0;
    virtual void SetInvoquerUneSeuleFois(bool AValeur) = 0;
    virtual bool Invoquer() = 0;
};

struct IServiceObjets : IServiceOrvandel {
    static constexpr TGUID IID = "{18A42DF6-FD3A-42BE-91E2-A95F1291FFD6}"_guid;
    virtual bool Ajouter(TObjetInterfacable* AObjet) = 0;
    virtual bool Enlever(TObjetInterfacable* AObjet) = 0;
    virtual int32_t Chercher(TObjetInterfacable* AObjet) = 0;
};

struct IServiceInterfaces : IServiceOrvandel {
    static constexpr TGUID IID = "{F8BCB4C7-9BA5-4079-A002-0A0301413796}"_guid;
    virtual bool Ajouter(IInterface* AInterface) = 0;
    virtual bool Enlever(IInterface* AInterface) = 0;
};

using TypeProcSurErreurService = TEvenement<void(IErreur* AErreur)>;

class TServiceOrvandel : public TObjetInterfacable, public IServiceOrvandel {
    VSM_INTERFACES(TObjetInterfacable, IServiceOrvandel)
public:
    // Created inactive, not once-only, without automatic freeing (its singleton owns it).
    TServiceOrvandel(const QString& ANom, TStockageDonnees* AStockage);
    ~TServiceOrvandel() override;

    QString GetNom() override { return FNom; }
    bool GetServiceActif() override { return FServiceActif; }
    void SetServiceActif(bool AValeur) override { FServiceActif = AValeur; }
    bool GetInvoquerUneSeuleFois() override { return FInvoquerUneSeuleFois; }
    void SetInvoquerUneSeuleFois(bool AValeur) override { FInvoquerUneSeuleFois = AValeur; }
    // False at once when the service is already running further up the call stack.
    bool Invoquer() override;

    bool EnCours() const { return FEnCours; }
    TStockageDonnees* Stockage() const { return FStockage; }
    // Where the service reports the errors of its runs.
    IInvocateurMultiple<TypeProcSurErreurService>* InvocateurErreur() const { return FInvocateurErreur.get(); }

protected:
    // One run of the service's work: an error result, or null.
    virtual IPtr<IErreur> Executer() = 0;

    QString FNom;
    bool FInvoquerUneSeuleFois = false;
    bool FEnCours = false;
    bool FServiceActif = false;
    TStockageDonnees* FStockage;
    IPtr<IInvocateurMultiple<TypeProcSurErreurService>> FInvocateurErreur;
};

class TServiceObjets : public TServiceOrvandel, public IServiceObjets {
    VSM_INTERFACES(TServiceOrvandel, IServiceObjets)
public:
    using TServiceOrvandel::TServiceOrvandel;
    QString GetNom() override { return TServiceOrvandel::GetNom(); }
    bool GetServiceActif() override { return TServiceOrvandel::GetServiceActif(); }
    void SetServiceActif(bool AValeur) override { TServiceOrvandel::SetServiceActif(AValeur); }
    bool GetInvoquerUneSeuleFois() override { return TServiceOrvandel::GetInvoquerUneSeuleFois(); }
    void SetInvoquerUneSeuleFois(bool AValeur) override { TServiceOrvandel::SetInvoquerUneSeuleFois(AValeur); }
    bool Invoquer() override { return TServiceOrvandel::Invoquer(); }
    bool Ajouter(TObjetInterfacable* AObjet) override;
    bool Enlever(TObjetInterfacable* AObjet) override;
    int32_t Chercher(TObjetInterfacable* AObjet) override;

protected:
    TDonneesObjets& Objets() { return FStockage->Donnees<TDonneesObjets>(); }
};

class TServiceInterfaces : public TServiceOrvandel, public IServiceInterfaces {
    VSM_INTERFACES(TServiceOrvandel, IServiceInterfaces)
public:
    // Without a store the service makes a shared interface list of its own.
    TServiceInterfaces(const QString& ANom, TStockageDonnees* AStockage);
    QString GetNom() override { return TServiceOrvandel::GetNom(); }
    bool GetServiceActif() override { return TServiceOrvandel::GetServiceActif(); }
    void SetServiceActif(bool AValeur) override { TServiceOrvandel::SetServiceActif(AValeur); }
    bool GetInvoquerUneSeuleFois() override { return TServiceOrvandel::GetInvoquerUneSeuleFois(); }
    void SetInvoquerUneSeuleFois(bool AValeur) override { TServiceOrvandel::SetInvoquerUneSeuleFois(AValeur); }
    bool Invoquer() override { return TServiceOrvandel::Invoquer(); }
    bool Ajouter(IInterface* AInterface) override;
    bool Enlever(IInterface* AInterface) override;

protected:
    TDonneesInterfaces& Interfaces() { return FStockage->Donnees<TDonneesInterfaces>(); }
};

class TServicesApplication : public TClasseFinalisable {
public:
    enum TypeGenreService : uint8_t { S_Defaut = 0, S_OnIdle = 1 };
    enum TypePriorite : uint8_t { PS_1 = 0, PS_2 = 1, PS_3 = 2 };

    // Moves the service to the end of the list of its kind and priority (and
    // activates it when asked); true when it was not registered before.
    static bool Ajouter(IServiceOrvandel* AServiceOrvandel, TypeGenreService AGenreService, TypePriorite APriorite,
                        bool AActiverService);
    // True when it was found and removed.
    static bool Enlever(IServiceOrvandel* AServiceOrvandel);
    // Invokes every active service of the kind, PS_1 first; false when one answered false.
    static bool Invoquer(TypeGenreService AGenreService);
    // Deactivates every registered service; they stay registered.
    static void Arreter();

    static void Finaliser();
    static const TInfoClasseFinalisable Classe;
};

// Class-level access to one service, created and registered on first use.
// A concrete singleton derives from TSingletonServiceDe<itself> and gives:
//   static TServiceOrvandel* NouveauService();        // a new service with its store
//   static constexpr auto Genre = TServicesApplication::S_Defaut;
//   static constexpr auto Priorite = TServicesApplication::PS_2;
//   static constexpr bool ActifAuDepart = true;
//   static const TInfoClasseFinalisable Classe;       // {name, &Finaliser}
class TSingletonService : public TClasseFinalisable {
protected:
    struct TEtat {
        TServiceOrvandel* Service = nullptr;
    };
    // Creates the service, names it the owner of its store, registers it and
    // enrols the class for finalisation.
    static TServiceOrvandel* Creer(TEtat& AEtat, TServiceOrvandel* (*ACreer)(),
                                   TServicesApplication::TypeGenreService AGenre,
                                   TServicesApplication::TypePriorite APriorite, bool AActif,
                                   const TInfoClasseFinalisable* AClasse);
    // Removes the service from the registrations and frees it.
    static void Detruire(TEtat& AEtat);
};

template <class D>
class TSingletonServiceDe : public TSingletonService {
public:
    // The singleton's service; null when it does not exist and ACreer is false.
    static IServiceOrvandel* Service(bool ACreer) {
        if (!Etat().Service && ACreer)
            Creer(Etat(), &D::NouveauService, D::Genre, D::Priorite, D::ActifAuDepart, &D::Classe);
        return Etat().Service;
    }
    static QString GetNom() { return Service(true)->GetNom(); }
    static bool GetServiceActif() { return Service(false) && Service(false)->GetServiceActif(); }
    // Creates the service only when activating.
    static void SetServiceActif(bool AServiceActif) {
        if (IServiceOrvandel* s = Service(AServiceActif))
            s->SetServiceActif(AServiceActif);
    }
    static bool GetInvoquerUneSeuleFois() { return Service(false) && Service(false)->GetInvoquerUneSeuleFois(); }
    static void SetInvoquerUneSeuleFois(bool AUneSeuleFois) {
        if (IServiceOrvandel* s = Service(AUneSeuleFois))
            s->SetInvoquerUneSeuleFois(AUneSeuleFois);
    }
    static bool Invoquer() { return Service(true)->Invoquer(); }
    static void Finaliser() { Detruire(Etat()); }

protected:
    static TEtat& Etat() {
        static TEtat etat;
        return etat;
    }
};

// Singletons of object and interface services.
template <class D>
class TSingletonServiceObjets : public TSingletonServiceDe<D> {
    using B = TSingletonServiceDe<D>;

public:
    static bool Ajouter(TObjetInterfacable* AObjet) { return Objets(true)->Ajouter(AObjet); }
    static bool Enlever(TObjetInterfacable* AObjet) { return B::Service(false) && Objets(false)->Enlever(AObjet); }
    static int32_t Chercher(TObjetInterfacable* AObjet) {
        return B::Service(false) ? Objets(false)->Chercher(AObjet) : -1;
    }

private:
    static IServiceObjets* Objets(bool ACreer) { return dynamic_cast<IServiceObjets*>(ObjetDe(B::Service(ACreer))); }
};

template <class D>
class TSingletonServiceInterfaces : public TSingletonServiceDe<D> {
    using B = TSingletonServiceDe<D>;

public:
    static bool Ajouter(IInterface* AInterface) { return Interfaces(true)->Ajouter(AInterface); }
    static bool Enlever(IInterface* AInterface) { return B::Service(false) && Interfaces(false)->Enlever(AInterface); }

private:
    static IServiceInterfaces* Interfaces(bool ACreer) {
        return dynamic_cast<IServiceInterfaces*>(ObjetDe(B::Service(ACreer)));
    }
};

} // namespace vsm
