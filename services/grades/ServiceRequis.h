#pragma once
// Services reach each other through the proxy list of their base, never
// directly. A list without a proxy for I raises "Service non recensé %s"; a
// registered service that does not answer I is an internal error here.

#include "core/invocation/ProxyServiceInvocable.h"

namespace vsm {

[[noreturn]] void ErreurServiceSansInterface(const TGUID& AIID);

template <class I>
IPtr<I> ServiceRequis(const TListeProxiesServicesInvocables* AListe) {
    IPtr<I> service = AListe->Service<I>();
    if (!service)
        ErreurServiceSansInterface(I::IID);
    return service;
}

} // namespace vsm
