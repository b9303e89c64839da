#pragma once
// The registry of the local services of an open school base: the proxy list
// through which screens, imports and other services reach them. It creates one
// object of every business service class, bound to the base, in a fixed order:
// each service declares itself and attaches its proxies before the next one is
// built. A service that fails to build stops the construction; the exception
// goes on to the caller and the base does not open.
// Main thread only.

#include "core/invocation/ProxyServiceInvocable.h"

#include <span>

namespace vsm {

class TBaseXiAmb;
class TNetBase;

// One service class of the registry, by name, with what builds it.
struct TCreationServiceLocal {
    const char* Nom;
    void (*Creer)(TListeProxiesServicesInvocables* AListe, TBaseXiAmb* ABase, TNetBase* ANetBase);
};

// The services of the shared school model.
class TProxiesServicesLocauxAmb : public TListeProxiesServicesInvocables {
public:
    // Neither the base nor the stored base (may be null) is owned.
    TProxiesServicesLocauxAmb(TBaseXiAmb* ABaseXiAmb, TNetBase* ANetBase);

    // The head group first, then the others in the case-blind alphabetical
    // order of their class names.
    static std::span<const TCreationServiceLocal> ServicesDeTete();
    static std::span<const TCreationServiceLocal> AutresServices();
};

// The registry bases are given: the shared services, then those of the
// product level.
class TProxiesServicesLocauxKor : public TProxiesServicesLocauxAmb {
public:
    TProxiesServicesLocauxKor(TBaseXiAmb* ABaseXiAmb, TNetBase* ANetBase);

    static std::span<const TCreationServiceLocal> ServicesDuProduit();
};

} // namespace vsm
