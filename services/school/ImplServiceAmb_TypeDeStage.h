#pragma once
// Internship kinds. The built-in kinds can be neither changed nor deleted.
// Main thread only.

#include "services/school/IServiceTypeDeStage.h"
#include "store/commands/ServiceAmberon.h"

namespace vsm {

class TBaseXiAmb;
class TXiTypeDeStage;

class TServiceTypeDeStage : public TServiceAmberon, public IServiceTypeDeStage {
    VSM_INTERFACES(TServiceAmberon, IServiceTypeDeStage)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServiceTypeDeStage(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase);

    void CreerSurModele(TypeTypeDeStage& ATypeDeStage, uint32_t& ANumeroCree) override;
    void Creer(const QString& ALibelle, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroTypeDeStage, const QString& ALibelle) override;
    // The kind's sessions, then its offers, then the kind; all or nothing.
    void Supprimer(uint32_t ANumeroTypeDeStage) override;
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauTypesDeStage,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DeclarerProxies() override;

private:
    TXiTypeDeStage& FTypes;
};

} // namespace vsm
