#pragma once
// The link of a teacher to its ministry record; unlinking keeps the ministry's
// identifier of the person.
// Main thread only.

#include "services/staff/IServiceRelationProfesseurProfesseurGEP.h"
#include "store/commands/ServiceAmberon.h"

namespace vsm {

class TBaseXiAmb;
class TXiRelationProfesseurProfesseurGEP;

class TServiceRelationProfesseurProfesseurGEP : public TServiceAmberon, public IServiceRelationProfesseurProfesseurGEP {
    VSM_INTERFACES(TServiceAmberon, IServiceRelationProfesseurProfesseurGEP)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServiceRelationProfesseurProfesseurGEP(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase,
                                            TNetBase* ANetBase);

    void CreerSurModele(TypeRelationProfesseurProfesseurGEP& ARelationProfesseurProfesseurGEP,
                        uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroProfesseurGEP, const QString& AIndividuGEP,
               uint32_t& ANumeroCree) override;
    // Clears the ministry record, keeping the person's identifier.
    void DeferencerGEP(uint32_t ANumeroRelationProfesseurProfesseurGEP) override;
    IPtr<IResultat> DeferencerGEPTableau(const std::vector<uint32_t>& ATableauRelationsProfesseurProfesseurGEP,
                                         TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroRelationProfesseurProfesseurGEP) override;
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsProfesseurProfesseurGEP,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DeclarerProxies() override;

private:
    TBaseXiAmb* FBase;
    TXiRelationProfesseurProfesseurGEP& FRelations;
};

} // namespace vsm
