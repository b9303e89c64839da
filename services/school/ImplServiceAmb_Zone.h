#pragma once
// Orientation zones. Only the zones the user made can be changed or deleted.
// Main thread only.

#include "services/school/IServiceZone.h"
#include "store/commands/ServiceAmberon.h"

namespace vsm {

class TBaseXiAmb;
class TXiZone;

class TServiceZone : public TServiceAmberon, public IServiceZone {
    VSM_INTERFACES(TServiceAmberon, IServiceZone)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServiceZone(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase);

    void CreerSurModele(TypeZone& AZone, uint32_t& ANumeroCree) override;
    void Creer(const QString& ALibelle, uint32_t& ANumeroCree) override;
    // The stored identity is kept: AZone gets it back.
    void Modifier(uint32_t ANumeroZone, TypeZone& AZone) override;
    // A built-in zone is refused whatever AForcerSiParDefaut says.
    void Supprimer(uint32_t ANumeroZone, bool AForcerSiParDefaut) override;
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauZones,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DeclarerProxies() override;

private:
    TBaseXiAmb* FBaseAmb;
    TXiZone& FZones;
};

} // namespace vsm
