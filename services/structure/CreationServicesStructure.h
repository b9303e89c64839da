#pragma once
// The teaching-structure services of a school base, created in their fixed
// order on the base's proxy list; each declares itself there and is then
// reached by the GUID of its interface. The list of local services of a base
// calls this with the services of the other subsystems.

namespace vsm {

class TBaseXiAmb;
class TListeProxiesServicesInvocables;
class TNetBase;

// Neither the list, the base nor the stored base (may be null) is owned; the
// services live as long as the list holds their proxies.
void CreerServicesStructure(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase);

} // namespace vsm
