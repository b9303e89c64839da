#pragma once
// Pairs of teachers that must not be scheduled together.
// Main thread only.

#include "services/staff/IServiceRelationProfsIncompatibles.h"
#include "store/commands/ServiceAmberon.h"

namespace vsm {

class TBaseXiAmb;
class TXiRelationProfsIncompatibles;

class TServiceRelationProfsIncompatibles : public TServiceAmberon, public IServiceRelationProfsIncompatibles {
    VSM_INTERFACES(TServiceAmberon, IServiceRelationProfsIncompatibles)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServiceRelationProfsIncompatibles(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase,
                                       TNetBase* ANetBase);

    void Creer(uint32_t ANumeroProf1, uint32_t ANumeroProf2, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationProfsIncompatibles) override;
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsProfsIncompatibles,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DeclarerProxies() override;

private:
    TBaseXiAmb* FBase;
    TXiRelationProfsIncompatibles& FRelations;
};

} // namespace vsm
