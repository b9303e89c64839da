#pragma once
// Multicast invokers: one call on the invocation face reaches every subscriber,
// in subscription order. An invoker is typed by its event type: a delegate
// type (TEvenement<void(A...)>) or a generated service interface I.
//
//   auto inv = TInvocateurMultiple::Creer<TEvenement<void(int)>>();
//   inv->Ajouter(TEvenement<void(int)>(&objet, &TObjet::Recevoir));
//   inv->Invocateur()(42);                    // every subscriber receives 42
//
// While the invoker is suspended, calls are dropped (not queued). Resuming
// more often than suspending does nothing: the invoker never stays muted.

#include "core/invocation/SerialisationAuto.h"
#include "core/objects/ConcentrateurDInterface.h"
#include "platform/rtl/Evenement.h"

#include <type_traits>
#include <unordered_map>
#include <vector>

namespace vsm {

// The value an invoker of T hands out and takes: the delegate itself, or a counted interface.
template <class T>
using TValeurInvocateur = std::conditional_t<std::is_base_of_v<IInterface, T>, IPtr<T>, T>;
template <class T>
using TAbonneInvocateur = std::conditional_t<std::is_base_of_v<IInterface, T>, T*, const T&>;

// One interface per event type. Generic instances have no GUID: they are reached by type.
template <class T>
struct IInvocateurMultiple : IInterface {
    static constexpr TGUID IID{};
    virtual TValeurInvocateur<T> Invocateur() = 0;
    // A subscriber added twice is called twice.
    virtual void Ajouter(TAbonneInvocateur<T> AAbonne) = 0;
    // Removes the first equal subscriber, if any.
    virtual void Enlever(TAbonneInvocateur<T> AAbonne) = 0;
    virtual void Suspendre() = 0;
    virtual void Reprendre() = 0;
};

// The suspension counter shared by both kinds.
class TCompteurSuspension {
public:
    void Suspendre() { ++FValeur; }
    // Never below zero: an extra resume cannot mute the invoker for good.
    void Reprendre() {
        if (FValeur > 0)
            --FValeur;
    }
    bool Suspendu() const { return FValeur != 0; }
    int32_t Valeur() const { return FValeur; }

private:
    int32_t FValeur = 0;
};

template <class Sig>
class TObjInvocateurMultiplePtrMethode;

template <class... A>
class TObjInvocateurMultiplePtrMethode<void(A...)> : public TObjetInterfacable,
                                                     public IInvocateurMultiple<TEvenement<void(A...)>> {
    using TEvt = TEvenement<void(A...)>;
    VSM_INTERFACES(TObjetInterfacable, IInvocateurMultiple<TEvt>)
public:
    TEvt Invocateur() override { return TEvt(this, &TObjInvocateurMultiplePtrMethode::Diffuser); }
    void Ajouter(const TEvt& AAbonne) override { FAbonnes.push_back(AAbonne); }
    void Enlever(const TEvt& AAbonne) override {
        for (auto it = FAbonnes.begin(); it != FAbonnes.end(); ++it)
            if (*it == AAbonne) {
                FAbonnes.erase(it);
                return;
            }
    }
    void Suspendre() override { FSuspension.Suspendre(); }
    void Reprendre() override { FSuspension.Reprendre(); }
    int32_t Suspension() const { return FSuspension.Valeur(); }
    int32_t NombreAbonnes() const { return int32_t(FAbonnes.size()); }

    // Calls every subscriber of a copy of the list; a failure stops the multicast.
    void Diffuser(A... AArgs) {
        if (FSuspension.Suspendu())
            return;
        IPtr<IInterface> garde(Interface());
        const std::vector<TEvt> copie = FAbonnes;
        for (const TEvt& e : copie)
            e(AArgs...);
    }

private:
    std::vector<TEvt> FAbonnes;
    TCompteurSuspension FSuspension;
};

class TConcentrateurInvocateurMultiple;

// The multicast of an interface, by operation number; the typed face is added by
// TObjInvocateurMultipleInterface<I>.
class TInvocateurMultipleInterface : public TObjetInterfacable, public IAvecInfoServiceInvocable {
    VSM_INTERFACES(TObjetInterfacable, IAvecInfoServiceInvocable)
public:
    explicit TInvocateurMultipleInterface(IPtr<IInfoServiceInvocable> AInfo);
    ~TInvocateurMultipleInterface() override;

    IPtr<IInfoServiceInvocable> GetInfoServiceInvocable() override { return FInfo; }
    // The presented interface (counted): calling it calls every subscriber.
    IPtr<IInterface> InvocateurInterface();
    // Subscribers are implementations of the described interface.
    void AjouterAbonne(IInterface* AAbonne);
    void EnleverAbonne(IInterface* AAbonne);
    bool EstAbonne(IInterface* AAbonne) const;
    void SuspendreInvocation() { FSuspension.Suspendre(); }
    void ReprendreInvocation() { FSuspension.Reprendre(); }
    int32_t Suspension() const { return FSuspension.Valeur(); }
    int32_t NombreAbonnes() const { return int32_t(FAbonnes.size()); }

    void Diffuser(int ANumero, const TTrameAppel& ATrame);

private:
    std::vector<IPtr<IInterface>> FAbonnes;
    TConcentrateurInvocateurMultiple* FConcentrateur = nullptr;
    IPtr<IInfoServiceInvocable> FInfo;
    TCompteurSuspension FSuspension;
};

template <class I>
class TObjInvocateurMultipleInterface : public TInvocateurMultipleInterface, public IInvocateurMultiple<I> {
    VSM_INTERFACES(TInvocateurMultipleInterface, IInvocateurMultiple<I>)
public:
    explicit TObjInvocateurMultipleInterface(IPtr<IInfoServiceInvocable> AInfo)
        : TInvocateurMultipleInterface(std::move(AInfo)) {}
    IPtr<I> Invocateur() override {
        IPtr<IInterface> p = InvocateurInterface();
        return Supports<I>(p);
    }
    void Ajouter(I* AAbonne) override { AjouterAbonne(AAbonne); }
    void Enlever(I* AAbonne) override { EnleverAbonne(AAbonne); }
    void Suspendre() override { SuspendreInvocation(); }
    void Reprendre() override { ReprendreInvocation(); }
};

// The typed face of an invoker made for another interface type with the same
// GUID, or made from a description alone: everything goes to that invoker.
template <class I>
class TAdaptateurInvocateurMultiple : public TObjetInterfacable, public IInvocateurMultiple<I> {
    VSM_INTERFACES(TObjetInterfacable, IInvocateurMultiple<I>)
public:
    explicit TAdaptateurInvocateurMultiple(TInvocateurMultipleInterface* AInvocateur)
        : FGarde(AInvocateur->Interface()), FInvocateur(AInvocateur) {}
    IPtr<I> Invocateur() override {
        IPtr<IInterface> p = FInvocateur->InvocateurInterface();
        return Supports<I>(p);
    }
    void Ajouter(I* AAbonne) override { FInvocateur->AjouterAbonne(AAbonne); }
    void Enlever(I* AAbonne) override { FInvocateur->EnleverAbonne(AAbonne); }
    void Suspendre() override { FInvocateur->SuspendreInvocation(); }
    void Reprendre() override { FInvocateur->ReprendreInvocation(); }

private:
    IPtr<IInterface> FGarde;
    TInvocateurMultipleInterface* FInvocateur;
};

namespace detail {
template <class T>
struct TFabriqueInvocateur {
    static TObjetInterfacable* Creer() { return nullptr; }
    static TObjetInterfacable* Adapter(TObjetInterfacable* AObjet) { return AObjet; }
};
template <class... A>
struct TFabriqueInvocateur<TEvenement<void(A...)>> {
    static TObjetInterfacable* Creer() { return vsm::Creer<TObjInvocateurMultiplePtrMethode<void(A...)>>(); }
    static TObjetInterfacable* Adapter(TObjetInterfacable* AObjet) { return AObjet; }
};
template <class T>
requires std::is_base_of_v<IInterface, T>
struct TFabriqueInvocateur<T> {
    static TObjetInterfacable* Creer() {
        return vsm::Creer<TObjInvocateurMultipleInterface<T>>(CreerInfoServiceInvocable<T>());
    }
    // The invoker kept under T's GUID, given the face of T when it lacks it.
    static TObjetInterfacable* Adapter(TObjetInterfacable* AObjet) {
        if (!AObjet || dynamic_cast<IInvocateurMultiple<T>*>(AObjet))
            return AObjet;
        auto* invocateur = dynamic_cast<TInvocateurMultipleInterface*>(AObjet);
        return invocateur ? vsm::Creer<TAdaptateurInvocateurMultiple<T>>(invocateur) : nullptr;
    }
};
// One address per type: the key of an invoker kept by type.
template <class T>
inline constexpr char CleType = 0;

template <class T>
IPtr<IInvocateurMultiple<T>> VersInvocateur(TObjetInterfacable* AObjet) {
    auto* i = dynamic_cast<IInvocateurMultiple<T>*>(AObjet);
    return IPtr<IInvocateurMultiple<T>>(i);
}
} // namespace detail

class TInvocateurMultiple {
public:
    // A new invoker for T, shared with nobody; null for a type that is neither
    // a delegate type nor a generated interface.
    template <class T>
    static IPtr<IInvocateurMultiple<T>> Creer() {
        TObjetInterfacable* o = detail::TFabriqueInvocateur<T>::Creer();
        IPtr<IInterface> garde = o ? IPtr<IInterface>(o->Interface()) : nullptr;
        return detail::VersInvocateur<T>(o);
    }
};

// Invokers shared per event type, kept by an owner (application, base, display).
class TGestionnaireInvocateursMultiples {
public:
    TGestionnaireInvocateursMultiples() = default;
    virtual ~TGestionnaireInvocateursMultiples();
    TGestionnaireInvocateursMultiples(const TGestionnaireInvocateursMultiples&) = delete;
    TGestionnaireInvocateursMultiples& operator=(const TGestionnaireInvocateursMultiples&) = delete;

    // The invoker of T kept here, created on first use; two interface types with
    // the same non-null GUID share one.
    template <class T>
    IPtr<IInvocateurMultiple<T>> Invocateur() {
        const void* cle = &detail::CleType<T>;
        TGUID guid;
        if constexpr (std::is_base_of_v<IInterface, T>)
            guid = T::IID;
        TObjetInterfacable* o =
            Chercher(cle, guid, &detail::TFabriqueInvocateur<T>::Creer, &detail::TFabriqueInvocateur<T>::Adapter);
        return detail::VersInvocateur<T>(o);
    }
    template <class T>
    IPtr<IInvocateurMultiple<T>> Evenement() {
        return Invocateur<T>();
    }

    // The invoker of the interface that AInfo describes, kept under its GUID and
    // created on first use: the same invoker as Invocateur<I>() of that interface.
    // Null for a description without GUID.
    TInvocateurMultipleInterface* InvocateurDeDescription(IInfoServiceInvocable* AInfo);

private:
    TObjetInterfacable* Chercher(const void* ACle, const TGUID& AGuid, TObjetInterfacable* (*ACreer)(),
                                 TObjetInterfacable* (*AAdapter)(TObjetInterfacable*));

    std::unordered_map<const void*, IPtr<IInterface>> FDictParTypeInfo;
    std::unordered_map<TGUID, IPtr<IInterface>, TGUIDHash> FDictParGuid;
};

} // namespace vsm
