#pragma once
// A request: an order that acts on one stored base. A request executed
// without a behaviour on a secondary base (one numbered other than 0 in the
// list of open bases) is processed locally, whatever its context offers: a
// secondary base has no peer to send it to.

#include "store/commands/OrdreReseau.h"

namespace vsm {

struct IBaseDeDonnees;

class TRequeteReseau : public TOrdreReseau {
    VSM_SERIALIZABLE(TRequeteReseau)
public:
    using TOrdreReseau::TOrdreReseau;

    // The stored base the request acts on; none here.
    virtual void GetBaseDeDonnees(IPtr<IBaseDeDonnees>& ABase);

    IPtr<IResultat> Executer(TypeClasseComportement AComportement = nullptr, void* AArgument = nullptr) override;
};
VSM_DEFINIR_SERIALIZABLE_AVEC(TRequeteReseau, TOrdreReseau, &ProprietesTOrdreReseau, &detail::AucuneInstance,
                              &TOrdreReseau::DeclarerInstanciateurs)

} // namespace vsm
