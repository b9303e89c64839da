#pragma once
// The AHE hours of a teacher.
// Main thread only.

#include "services/staff/IServiceRelationProfAHE.h"
#include "store/commands/ServiceAmberon.h"

namespace vsm {

class TBaseXiAmb;
class TXiRelationProfAHE;

class TServiceRelationProfAHE : public TServiceAmberon, public IServiceRelationProfAHE {
    VSM_INTERFACES(TServiceAmberon, IServiceRelationProfAHE)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServiceRelationProfAHE(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase);

    void CreerSurModele(TypeRelationProfAHE& ARelationProfAHE, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroAHE, const TypeDuree& ADureeAHE,
               uint32_t& ANumeroCree) override;
    void ModifierDuree(uint32_t ANumeroRelationProfAHE, const TypeDuree& ADureeAHE) override;
    void Supprimer(uint32_t ANumeroRelationProfAHE) override;
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsProfAHE,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DeclarerProxies() override;

private:
    TBaseXiAmb* FBase;
    TXiRelationProfAHE& FRelations;
};

} // namespace vsm
