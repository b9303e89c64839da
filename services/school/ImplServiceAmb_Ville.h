#pragma once
// Cities. A city must have a label when it is created; a deleted city leaves
// every address and birth place in it without one. Main thread only.

#include "services/school/IServiceIntegriteVille.h"
#include "services/school/IServiceVille.h"
#include "store/commands/ServiceAmberon.h"

namespace vsm {

class TBaseXiAmb;
class TXiVille;

class TServiceVille : public TServiceAmberon, public IServiceVille, public IServiceIntegriteVille {
    VSM_INTERFACES(TServiceAmberon, IServiceVille, IServiceIntegriteVille)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServiceVille(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase);

    // Both refuse an empty label ("Modification impossible").
    void CreerSurModele(TypeVille& AVille, uint32_t& ANumeroCree) override;
    void Creer(const QString& ALibelle, uint32_t ANumeroDepartement, uint32_t& ANumeroCree) override;
    // A missing city raises; any label is accepted.
    void ModifierLibelle(uint32_t ANumeroVille, const QString& ALibelle) override;
    void ModifierDepartement(uint32_t ANumeroVille, uint32_t ANumeroDepartement) override;
    void ModifierCodeCommuneInsee(uint32_t ANumeroVille, const QString& ACodeCommuneInsee) override;
    void Supprimer(uint32_t ANumeroVille) override;

    bool VerifierUtilisation(uint32_t ANumeroVille, TUtilisationVille& AUtilisation) override;

protected:
    void DeclarerProxies() override;

private:
    void CreerVerifiee(TypeVille& AVille, uint32_t& ANumeroCree);
    template <class F>
    void ModifierChamp(uint32_t ANumeroVille, F&& AChangement);

    TBaseXiAmb* FBaseAmb;
    TXiVille& FVilles;
};

} // namespace vsm
