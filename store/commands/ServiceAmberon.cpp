#include "store/commands/ServiceAmberon.h"

namespace vsm {

TServiceAmberon::TServiceAmberon(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABaseXi, TNetBase* ANetBase)
    : TServiceBaseTransactionnel(AListeProxies, ABaseXi), FBaseXi(ABaseXi), FNetBase(ANetBase) {}

} // namespace vsm
