#pragma once
// The contact details kept out of the base file, which the ministry student
// records point to. Registered with a local proxy only: reachable in process,
// never by a remote call.
// Main thread only.

#include "services/people/IServiceCoordonneesMemoire.h"
#include "store/commands/ServiceAmberon.h"

namespace vsm {

class TBaseXiAmb;
class TXiCoordonneesMemoire;

class TServiceCoordonneesMemoire : public TServiceAmberon, public IServiceCoordonneesMemoire {
    VSM_INTERFACES(TServiceAmberon, IServiceCoordonneesMemoire)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServiceCoordonneesMemoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase);

    void CreerMemoireSurModele(TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) override;
    // The whole record, keeping the stored Ident.
    void ModifierMemoireSurModele(uint32_t ANumeroCoordonnees, const TypeCoordonnees& ACoordonnees) override;
    // These refuse a missing or built-in article.
    void ModifierVilleMemoire(uint32_t ANumeroCoordonnees, uint32_t ANumeroVille) override;
    IPtr<IResultat> ModifierVilleTableauMemoire(const std::vector<uint32_t>& ATableauCoordonnees, uint32_t ANumeroVille,
                                                TypeOptionOperationTableau AOption) override;
    void ModifierPaysMemoire(uint32_t ANumeroCoordonnees, uint32_t ANumeroPays) override;
    IPtr<IResultat> ModifierPaysTableauMemoire(const std::vector<uint32_t>& ATableauCoordonnees, uint32_t ANumeroPays,
                                               TypeOptionOperationTableau AOption) override;
    // No owner to detach: the article alone goes.
    void SupprimerMemoire(uint32_t ANumeroCoordonnees) override;
    IPtr<IResultat> SupprimerTableauMemoire(const std::vector<uint32_t>& ATableauCoordonnees,
                                            TypeOptionOperationTableau AOption) override;

protected:
    void DeclarerProxies() override;

private:
    TXiCoordonneesMemoire& FCoordonnees;
};

} // namespace vsm
