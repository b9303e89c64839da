#pragma once
// Countries. A deleted country is cleared from every address, student,
// teacher and remembered address that named it. Main thread only.

#include "services/school/IServicePays.h"
#include "store/commands/ServiceAmberon.h"

namespace vsm {

class TBaseXiAmb;
class TXiPays;

class TServicePays : public TServiceAmberon, public IServicePays {
    VSM_INTERFACES(TServiceAmberon, IServicePays)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServicePays(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase);

    void Creer(const QString& ANom, const QString& ANationalite, const QString& ACode, uint32_t& ANumeroCree) override;
    // A missing country raises.
    void ModifierNom(uint32_t ANumeroPays, const QString& ANom) override;
    void ModifierNationalite(uint32_t ANumeroPays, const QString& ANationalite) override;
    void ModifierCode(uint32_t ANumeroPays, const QString& ACode) override;
    void Supprimer(uint32_t ANumeroPays) override;

protected:
    void DeclarerProxies() override;

private:
    template <class F>
    void ModifierChamp(uint32_t ANumeroPays, F&& AChangement);

    TBaseXiAmb* FBaseAmb;
    TXiPays& FPays;
};

} // namespace vsm
