#pragma once
// Typed service accessors: the service of interface I, from a proxy list or
// from a base's proxy list. A list with no proxy for I raises "Service non
// recensé %s"; a registered service that does not answer I gives null. These
// add no handling of their own.

#include "core/invocation/ProxyServiceInvocable.h"
#include "services/facades/AccesBaseCourante.h"

namespace vsm {

template <class I>
void Service(const TListeProxiesServicesInvocables& AListe, IPtr<I>& AService) {
    AListe.Service<I>(AService);
}

template <class I>
void Service(TBaseXi* ABase, IPtr<I>& AService) {
    ListeProxiesDeBase(ABase).Service<I>(AService);
}

} // namespace vsm
