#pragma once
// The student-guardian links as read from the ministry's student database,
// in a table of their own (ministry students and ministry guardians, with
// kinship and legal rank). Registered with a local proxy only: reachable in
// process, never by a remote call.
// Main thread only.

#include "services/people/IServiceRelationEleveGEPResponsableGEP.h"
#include "store/commands/ServiceAmberon.h"

namespace vsm {

class TBaseXiAmb;
class TXiRelationEleveGEPResponsableGEP;

class TServiceRelationEleveGEPResponsableGEP : public TServiceAmberon, public IServiceRelationEleveGEPResponsableGEP {
    VSM_INTERFACES(TServiceAmberon, IServiceRelationEleveGEPResponsableGEP)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServiceRelationEleveGEPResponsableGEP(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase,
                                           TNetBase* ANetBase);

    // The table's default record with the four fields; the table checks the references.
    void Creer(uint32_t ANumeroEleveGEP, uint32_t ANumeroResponsableGEP, uint32_t ALienParente,
               uint32_t AResponsableLegal, uint32_t& ANumeroCree) override;
    // These refuse a missing link.
    void Supprimer(uint32_t ANumeroRelationEleveGEPResponsableGEP) override;
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsEleveGEPResponsableGEP,
                                     TypeOptionOperationTableau AOption) override;
    // Every link of the table.
    IPtr<IResultat> SupprimerToutesResponsableEleveGEPResponsableGEP(TypeOptionOperationTableau AOption) override;
    void ModifierResponsableGEP(uint32_t ANumeroRelationEleveGEPResponsableGEP,
                                uint32_t ANumeroresponsableGEP) override;
    IPtr<IResultat> ModifierResponsableGEPTableau(const std::vector<uint32_t>& ATableauRelationsEleveGEPResponsableGEP,
                                                  uint32_t ANumeroresponsableGEP,
                                                  TypeOptionOperationTableau AOption) override;
    void ModifierLienParente(uint32_t ANumeroRelationEleveGEPResponsableGEP, uint32_t ANumeroLienParente) override;
    IPtr<IResultat> ModifierLienParenteTableau(const std::vector<uint32_t>& ATableauRelationsEleveGEPResponsableGEP,
                                               uint32_t ANumeroLienParente,
                                               TypeOptionOperationTableau AOption) override;

protected:
    void DeclarerProxies() override;

private:
    TXiRelationEleveGEPResponsableGEP& FLiens;
};

} // namespace vsm
