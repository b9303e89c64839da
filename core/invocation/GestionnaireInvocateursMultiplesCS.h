#pragma once
// The client/server multicast manager: the multicast invokers of the base
// (inherited) plus a proxy list of its own, whose proxies can be tied to the
// invokers of their service interfaces. Replayed notifications run through
// InvoquerViaProxy: a call that reaches a proxy tied with
// apiProxyDelencheInvocateur is spread to every subscriber of the invoker.

#include "core/invocation/InvocateurMultiple.h"
#include "core/invocation/ProxyServiceInvocable.h"

#include <memory>

namespace vsm {

enum TypeAssocProxyInvocateurMultiple : uint8_t {
    // Calls arriving through the proxy are spread by the multicast invoker.
    apiProxyDelencheInvocateur = 0,
    // The multicast invoker's calls are also sent to the proxy.
    apiInvocateurDelencheProxy = 1,
};

class TGestionnaireInvocateursMultiplesCS : public TGestionnaireInvocateursMultiples {
public:
    // Creates its own proxy list, with a fresh network identifier.
    TGestionnaireInvocateursMultiplesCS();
    // Undoes the associations (ViderListeProxies) before the list goes.
    ~TGestionnaireInvocateursMultiplesCS() override;

    // Proxies are added through AjouterProxy, so that every association can be undone.
    const TListeProxiesServicesInvocables& ListeProxies() const { return *FListeProxies; }

    // Registers the proxy in the list, then ties it to the invoker of its service
    // interface. The proxy must carry a description (IAvecInfoServiceInvocable).
    void AjouterProxy(IProxyServiceInvocable* AProxy, TypeAssocProxyInvocateurMultiple AAssoc);
    TypeTableauProxies TableauProxies(int32_t ATypeDeClient) const;
    // Runs a packed call (service GUID, operation number, argument bytes) on the
    // proxy registered under AGuidService; raises "Service non recensé %s" when
    // there is none; the call's own failures go on to the caller.
    void InvoquerViaProxy(const TGUID& AGuidService, int32_t AIndiceMethode, IContexteSerialisation* AContexte,
                          const QByteArray& AArguments, int32_t ACleDonneesAnnexes, QByteArray& AResultat) const;
    // Undoes every association, then empties the list.
    void ViderListeProxies();

private:
    // Undoes what AjouterProxy tied: the proxy's service is detached and the
    // proxy leaves the subscribers of its invoker.
    void Delier(IProxyServiceInvocable* AProxy);

    std::unique_ptr<TListeProxiesServicesInvocables> FListeProxies;
};

} // namespace vsm
