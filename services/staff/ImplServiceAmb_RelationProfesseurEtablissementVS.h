#pragma once
// The establishments attached to a teacher.
// Main thread only.

#include "services/staff/IServiceRelationProfesseurEtablissementVS.h"
#include "store/commands/ServiceAmberon.h"

namespace vsm {

class TBaseXiAmb;
class TXiRelationProfesseurEtablissementVS;

class TServiceRelationProfesseurEtablissementVS : public TServiceAmberon,
                                                  public IServiceRelationProfesseurEtablissementVS {
    VSM_INTERFACES(TServiceAmberon, IServiceRelationProfesseurEtablissementVS)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServiceRelationProfesseurEtablissementVS(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase,
                                              TNetBase* ANetBase);

    void Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroEtablissement, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationProfesseurEtablissementVS) override;
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsProfesseurEtablissementVS,
                                     TypeOptionOperationTableau AOption) override;
    // Makes the teacher's establishments exactly the given ones, in one
    // transaction; a repeated establishment gives one relation.
    void DefinirEtablissementPourProfesseur(uint32_t ANumeroProfesseur,
                                            const std::vector<uint32_t>& ATableauEtablissements) override;

protected:
    void DeclarerProxies() override;

private:
    TBaseXiAmb* FBase;
    TXiRelationProfesseurEtablissementVS& FRelations;
};

} // namespace vsm
