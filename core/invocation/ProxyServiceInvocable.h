#pragma once
// Service proxies and the proxy list of a base. A caller asks the list for a
// service by its interface (Service<T>); in this edition every service object
// is attached to its proxy, so the answer is the service object itself and
// every call is a plain call. The serialised path (InvoquerViaProxy) replays
// a packed call: service GUID, operation number, argument bytes.

#include "core/invocation/SerialisationGenerique.h"
#include "core/meta/ObjetSerialisable.h"
#include "platform/rtl/Exceptions.h"

#include <QtCore/QByteArray>
#include <unordered_map>
#include <vector>

namespace vsm {

// The transport of client calls to a server; no implementation in this edition.
struct IInvocateurService : IInterface {
    static constexpr TGUID IID = "{CE9E0713-0EB7-4B55-BEE5-1635DC1EADD8}"_guid;
    virtual void InvoquerService(const TGUID& AGuidService, int32_t AIndiceMethode, const QByteArray& AArguments,
                                 int32_t AAutorisationsSpeciales, bool AAsynchrone, QByteArray& AResultat) = 0;
    // The serialisation context that packed calls use (null when none).
    virtual IPtr<IContexteSerialisation> GetContexte() = 0;
};

// Opens and closes the annex data of a replayed call; no implementation in this edition.
struct IGestionDonneesAnnexes : IInterface {
    static constexpr TGUID IID = "{92CBCDB6-8F4A-44B7-BB23-2BEBB36FE65E}"_guid;
    virtual void Reserve() = 0;
    virtual IPtr<IInterface> OuvrirDonneesAnnexes(int32_t ACle) = 0;
    virtual void FermerDonneesAnnexes(IInterface* ADonneesAnnexes, bool ASucces) = 0;
};

struct IProxyServiceInvocable : IInterface {
    static constexpr TGUID IID = "{B670E164-117C-42AD-A167-7BED7ED77EDA}"_guid;
    virtual TGUID GetGuidService() = 0;
    virtual IPtr<IInterface> GetService() = 0;
    // Null detaches the service.
    virtual void SetService(IInterface* AService) = 0;
    virtual int32_t GetTypeDeClient() = 0;
    virtual bool GetAsynchronePossible() = 0;
    virtual IPtr<IInvocateurService> GetInvocateur() = 0;
    // Records a non-null transport.
    virtual void SetInvocateur(IInvocateurService* AInvocateur) = 0;
    // Runs one serialised call on the service (the server side); AResultat gets the result bytes.
    virtual void InvoquerMethode(int32_t AIndiceMethode, IContexteSerialisation* AContexte,
                                 const QByteArray& AArguments, QByteArray& AResultat) = 0;
};

// Client masks of the proxies.
inline constexpr int32_t TypeDeClientTous = -1;
inline constexpr int32_t TypeDeClientLocal = int32_t(0x80000000u);

class TProxyServiceInvocable : public TObjetSerialisable, public IProxyServiceInvocable, public IFSTraceInfoInvocation {
    VSM_INTERFACES(TObjetSerialisable, IProxyServiceInvocable, IFSTraceInfoInvocation)
    VSM_OBJET_SERIALISABLE(TProxyServiceInvocable)
public:
    TProxyServiceInvocable() = default;
    TProxyServiceInvocable(const TGUID& AGuidService, int32_t ATypeDeClient, bool AAsynchronePossible);

    TGUID GetGuidService() override { return FGuidService; }
    IPtr<IInterface> GetService() override { return FService; }
    void SetService(IInterface* AService) override { FService = AService; }
    int32_t GetTypeDeClient() override { return FTypeDeClient; }
    bool GetAsynchronePossible() override { return FAsynchronePossible; }
    IPtr<IInvocateurService> GetInvocateur() override { return FInvocateur; }
    void SetInvocateur(IInvocateurService* AInvocateur) override;

    // "Classe", "Service", "AsynchronePossible".
    void TracerInfoInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    virtual bool InvocationAsynchronePossible();
    void InvoquerMethode(int32_t AIndiceMethode, IContexteSerialisation* AContexte, const QByteArray& AArguments,
                         QByteArray& AResultat) override;

    // The GUID, then the asynchronous flag.
    void Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

protected:
    TGUID FGuidService;
    IPtr<IInterface> FService;
    int32_t FTypeDeClient = TypeDeClientTous;
    bool FAsynchronePossible = false;
    IPtr<IInvocateurService> FInvocateur;
};
VSM_DEFINIR_OBJET_SERIALISABLE(TProxyServiceInvocable, TObjetSerialisable)

using TypeTableauProxies = std::vector<IPtr<IProxyServiceInvocable>>;

// "Service non recensé %s" with the GUID's braced text.
[[noreturn]] void ErreurServiceNonRecense(const TGUID& AGuidService);

class TListeProxiesServicesInvocables {
public:
    // A list with a newly generated network identifier.
    TListeProxiesServicesInvocables();
    explicit TListeProxiesServicesInvocables(const TGUID& AIdentifiantReseau);
    ~TListeProxiesServicesInvocables();
    TListeProxiesServicesInvocables(const TListeProxiesServicesInvocables&) = delete;
    TListeProxiesServicesInvocables& operator=(const TListeProxiesServicesInvocables&) = delete;

    const TGUID& IdentifiantReseau() const { return FIdentifiantReseau; }
    IPtr<IGestionDonneesAnnexes> GestionDonneesAnnexes() const { return FGestionDonneesAnnexes; }
    void SetGestionDonneesAnnexes(IPtr<IGestionDonneesAnnexes> AValeur) { FGestionDonneesAnnexes = std::move(AValeur); }

    bool ProxyRecense(const TGUID& AGuidService) const;
    // Raises "Service non recensé %s" when no proxy is registered under the GUID.
    IPtr<IProxyServiceInvocable> GetProxy(const TGUID& AGuidService) const;
    // Adds or replaces; a null proxy removes the entry.
    void SetProxy(const TGUID& AGuidService, IProxyServiceInvocable* AProxy);
    // SetProxy under the proxy's own service GUID.
    void AjouterProxy(IProxyServiceInvocable* AProxy);
    void Vider();
    int32_t Nombre() const { return int32_t(FProxies.size()); }
    // The proxies whose client mask shares a bit with ATypeDeClient, in registration order.
    TypeTableauProxies TableauProxies(int32_t ATypeDeClient) const;

    // The service registered under AIID, as interface AIID (counted, in AService);
    // raises when no proxy is registered; null when the service does not support it.
    void ServiceDeGuid(const TGUID& AIID, void** AService) const;
    template <class T>
    IPtr<T> Service() const {
        void* p = nullptr;
        ServiceDeGuid(T::IID, &p);
        return IPtr<T>::Adopter(static_cast<T*>(p));
    }
    template <class T>
    void Service(IPtr<T>& AService) const {
        AService = Service<T>();
    }

    // Runs a serialised call on the registered service; failures of the call go on
    // to the caller after the annex data were closed with success false.
    void InvoquerViaProxy(const TGUID& AGuidService, int32_t AIndiceMethode, IContexteSerialisation* AContexte,
                          const QByteArray& AArguments, int32_t ACleDonneesAnnexes, QByteArray& AResultat) const;

private:
    struct TEntree {
        TGUID Guid;
        IPtr<IProxyServiceInvocable> Proxy;
    };
    const TEntree* Chercher(const TGUID& AGuidService) const;

    // Registration order is kept so that enumeration is stable.
    std::vector<TEntree> FProxies;
    std::unordered_map<TGUID, size_t, TGUIDHash> FIndex;
    IPtr<IGestionDonneesAnnexes> FGestionDonneesAnnexes;
    TGUID FIdentifiantReseau;
};

} // namespace vsm
