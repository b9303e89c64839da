#pragma once
// The resources a staff member follows: classes, groups, class parts, teachers
// and rooms, each of the table its kind names.
// Main thread only.

#include "services/staff/IServiceRelationPersonnelRessource.h"
#include "store/commands/ServiceAmberon.h"

namespace vsm {

class TBaseXiAmb;
class TXiRelationPersonnelRessource;

class TServiceRelationPersonnelRessource : public TServiceAmberon, public IServiceRelationPersonnelRessource {
    VSM_INTERFACES(TServiceAmberon, IServiceRelationPersonnelRessource)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServiceRelationPersonnelRessource(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase,
                                       TNetBase* ANetBase);

    void Creer(uint32_t ANumeroPersonnel, TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
               uint32_t& ANumeroCree) override;
    // Makes the member's resources of that kind exactly the given set: the
    // missing ones are created, then the others removed, in ascending order.
    IPtr<IResultat> AffecterLesResourcesAuPersonnel(const std::vector<uint32_t>& ATableauRessources,
                                                    TypeGenreRessource AGenreRessource, uint32_t ANumeroPersonnel,
                                                    TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroRelationPersonnelRessource) override;
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsPersonnelRessource,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DeclarerProxies() override;

private:
    TBaseXiAmb* FBase;
    TXiRelationPersonnelRessource& FRelations;
};

} // namespace vsm
