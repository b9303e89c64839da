#include "services/facades/InfosFichiersServeur.h"

namespace vsm {

void ServiceInfosFichiersServeur(const TListeProxiesServicesInvocables* AListe,
                                 IPtr<IServiceInfosFichiersServeur>& AService) {
    if (!AListe)
        ErreurServiceNonRecense(IServiceInfosFichiersServeur::IID);
    Service<IServiceInfosFichiersServeur>(*AListe, AService);
}

} // namespace vsm
