#pragma once
// French départements. A created code is normalised (trimmed, upper case, a
// code of digits padded to three characters); a deleted département hands its
// towns over to their homonyms without département, or leaves them without
// one. Main thread only.

#include "services/school/IServiceDepartement.h"
#include "store/commands/ServiceAmberon.h"

namespace vsm {

class TBaseXiAmb;
class TXiDepartement;

class TServiceDepartement : public TServiceAmberon, public IServiceDepartement {
    VSM_INTERFACES(TServiceAmberon, IServiceDepartement)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServiceDepartement(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase);

    // ADepartement gets the normalised code too.
    void CreerSurModele(TypeDepartement& ADepartement, uint32_t& ANumeroCree) override;
    void Creer(const QString& ACode, const QString& ALibelle, uint32_t& ANumeroCree) override;
    // The setters store the code as given; the stored identity is kept.
    void Modifier(uint32_t ANumeroDepartement, TypeDepartement& ADepartement) override;
    void ModifierCode(uint32_t ANumeroDepartement, const QString& ACode) override;
    void ModifierLibelle(uint32_t ANumeroDepartement, const QString& ALibelle) override;
    void Supprimer(uint32_t ANumeroDepartement) override;
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauDepartements,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DeclarerProxies() override;

private:
    template <class F>
    void ModifierChamp(uint32_t ANumeroDepartement, F&& AChangement);
    // The town goes to its homonym without département when there is one,
    // else it stays without département.
    void DetacherVille(uint32_t ANumeroVille);

    TBaseXiAmb* FBaseAmb;
    TXiDepartement& FDepartements;
};

} // namespace vsm
