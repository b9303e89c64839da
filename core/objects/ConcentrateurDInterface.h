#pragma once
// An interfaced object that presents an interface known only by a description
// and routes every call of it to one operation, Invoquer, with the operation's
// number and a frame of pointers to the caller's arguments and result.
//
// The presented object and the replay of a call are produced per interface by
// the service generator (TDispatchInterface); nothing is built at run time.

#include "core/objects/ObjetInterfacable.h"

#include <memory>

namespace vsm {

// One call: pointers to each argument in order, and to the result slot (null
// for an operation without result). Numbers 0, 1, 2 are QueryInterface (GUID,
// out pointer), AddRef and Release.
struct TTrameAppel {
    void* const* Arguments = nullptr;
    void* Resultat = nullptr;

    template <class T>
    T& Argument(int AIndex) const {
        return *static_cast<T*>(Arguments[AIndex]);
    }
    template <class T>
    void PoserResultat(T AValeur) const {
        if (Resultat)
            *static_cast<T*>(Resultat) = std::move(AValeur);
    }
};

class TConcentrateurDInterface;

// What an interface's dispatch provides.
struct TDispatchInterface {
    TGUID IID;
    int NombreOperations; // the three basic operations included
    // Builds the presented interface routing to AConcentrateur; freed with DetruirePresentee.
    IInterface* (*CreerPresentee)(TConcentrateurDInterface* AConcentrateur);
    void (*DetruirePresentee)(IInterface* APresentee);
    // Calls operation ANumero of an implementation with the arguments of a captured frame.
    void (*Rejouer)(IInterface* AImplementation, int ANumero, const TTrameAppel& ATrame);
};

class TConcentrateurDInterface : public TObjetInterfacable {
public:
    using TObjetInterfacable::TObjetInterfacable;
    ~TConcentrateurDInterface() override;

    void Initialiser(const TDispatchInterface* ADispatch);
    const TDispatchInterface* Dispatch() const { return FDispatch; }
    // The presented interface (counted).
    IPtr<IInterface> GetInterfacePresentee();
    // Handles 0, 1 and 2 on the concentrator itself; derived classes handle the others.
    virtual void Invoquer(int ANumero, const TTrameAppel& ATrame);
    // Replays a captured call on a real implementation of the described interface.
    void TransmettreAppel(IInterface* AImplementation, int ANumero, const TTrameAppel& ATrame);

protected:
    bool ChercherInterface(const TGUID& AIID, void** AObjet) override;

private:
    const TDispatchInterface* FDispatch = nullptr;
    IInterface* FPresentee = nullptr;
};

// Base of generated presented interfaces: the basic operations go through Invoquer.
template <class I>
class TInterfacePresentee : public I {
public:
    explicit TInterfacePresentee(TConcentrateurDInterface* AConcentrateur) : FConcentrateur(AConcentrateur) {}
    virtual ~TInterfacePresentee() = default;

    HRESULT QueryInterface(const TGUID& AIID, void** AObjet) override {
        const TGUID* guid = &AIID;
        return Appeler<HRESULT>(0, guid, AObjet);
    }
    int32_t AddRef() override { return Appeler<int32_t>(1); }
    int32_t Release() override { return Appeler<int32_t>(2); }

protected:
    template <class R, class... A>
    R Appeler(int ANumero, A&... AArgs) {
        void* arguments[sizeof...(A) + 1] = {const_cast<void*>(static_cast<const void*>(&AArgs))...};
        if constexpr (std::is_void_v<R>) {
            FConcentrateur->Invoquer(ANumero, TTrameAppel{arguments, nullptr});
        } else {
            R resultat{};
            FConcentrateur->Invoquer(ANumero, TTrameAppel{arguments, &resultat});
            return resultat;
        }
    }

private:
    TConcentrateurDInterface* FConcentrateur;
};

} // namespace vsm
