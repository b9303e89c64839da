#pragma once
// Kinds of establishment. The built-in kinds can be neither relabelled nor
// deleted; a deleted kind leaves its establishments without a kind.
// Main thread only.

#include "services/school/IServiceGenreEtablissement.h"
#include "store/commands/ServiceAmberon.h"

namespace vsm {

class TBaseXiAmb;
class TXiGenreEtablissement;

class TServiceGenreEtablissement : public TServiceAmberon, public IServiceGenreEtablissement {
    VSM_INTERFACES(TServiceAmberon, IServiceGenreEtablissement)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServiceGenreEtablissement(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase);

    void CreerSurModele(TypeGenreEtablissement& AGenreEtablissement, uint32_t& ANumeroCree) override;
    void Creer(const QString& ALibelle, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroGenreEtablissement, const QString& ALibelle) override;
    void Supprimer(uint32_t ANumeroGenreEtablissement) override;

protected:
    void DeclarerProxies() override;

private:
    TBaseXiAmb* FBaseAmb;
    TXiGenreEtablissement& FGenres;
};

} // namespace vsm
