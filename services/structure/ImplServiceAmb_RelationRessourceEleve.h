#pragma once
// The record service of students' dated memberships: it creates, rewrites
// and deletes single membership records exactly as it is told. It checks
// neither the order of the dates nor overlaps: the membership changes that
// call it keep those rules, and only the store's reference checks apply
// here (the student and the resource of the kind named must exist).
// Main thread only.

#include "services/structure/IServiceRelationRessourceEleveAmb.h"
#include "store/commands/ServiceAmberon.h"

namespace vsm {

class TBaseXiAmb;
class TXiRelationRessourceEleve;

class TServiceRelationRessourceEleveAmb : public TServiceAmberon, public IServiceRelationRessourceEleveAmb {
    VSM_INTERFACES(TServiceAmberon, IServiceRelationRessourceEleveAmb)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServiceRelationRessourceEleveAmb(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase,
                                      TNetBase* ANetBase);

    // The dates are stored as given.
    void CreerAvecDates(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource, uint32_t ANumeroEleve,
                        double ADateDebut, double ADateFin, uint32_t& ANumeroCree) override;
    // The whole record replaces the stored one, which keeps its identity.
    void Modifier(uint32_t ANumeroRelationRessourceEleve, TypeRelationRessourceEleve& ARelationRessourceEleve) override;
    void Detruire(uint32_t ANumeroRelationRessourceEleve) override;
    // Each deleted record counts as a success of the result.
    IPtr<IResultat> DetruireTableau(const std::vector<uint32_t>& ATableauRelationsRessourceEleve,
                                    TypeOptionOperationTableau AOption) override;

protected:
    void DeclarerProxies() override;

private:
    TBaseXiAmb* FBaseAmb;
    TXiRelationRessourceEleve& FRelations;
};

} // namespace vsm
