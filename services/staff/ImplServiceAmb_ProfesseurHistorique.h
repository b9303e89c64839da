#pragma once
// The deleted teachers whose evaluations or history keep a named author: a
// surname, a first name and a civility. Deleting one hands its evaluations
// back to the administration and deletes its evaluation history, in one
// transaction.
// Main thread only.

#include "services/staff/IServiceProfesseurHistorique.h"
#include "store/commands/ServiceAmberon.h"

namespace vsm {

class TBaseXiAmb;
class TXiProfesseurHistorique;

class TServiceProfesseurHistorique : public TServiceAmberon, public IServiceProfesseurHistorique {
    VSM_INTERFACES(TServiceAmberon, IServiceProfesseurHistorique)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServiceProfesseurHistorique(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase,
                                 TNetBase* ANetBase);

    // No transaction of its own: callers run it inside theirs.
    void Creer(const QString& ANom, const QString& APrenom, uint32_t ANumeroCivilite, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroProfesseurHistorique) override;
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauProfesseursHistoriques,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DeclarerProxies() override;

private:
    TBaseXiAmb* FBase;
    TXiProfesseurHistorique& FProfesseurs;
};

} // namespace vsm
