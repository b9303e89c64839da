#pragma once
// The base class of every business service of a school base: a transactional
// service that also keeps the base object and its stored base for its
// operations.

#include "store/commands/ServiceInvocable.h"

namespace vsm {

class TNetBase;

class TServiceAmberon : public TServiceBaseTransactionnel {
public:
    // The base's proxy list, the base object and its stored base; none is owned.
    TServiceAmberon(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABaseXi, TNetBase* ANetBase);

    TBaseXi* BaseXi() const { return FBaseXi; }
    TNetBase* NetBase() const { return FNetBase; }

private:
    TBaseXi* FBaseXi;
    TNetBase* FNetBase;
};

} // namespace vsm
