#pragma once
// The competence evaluations kept from earlier years. They are written whole
// (from a model, or replacing the stored record); only their author is
// changed alone. Deleting one deletes its items, and with them the students'
// results, through the item service.
// Main thread only.

#include "services/grades/IServiceEvaluationHistorique.h"
#include "store/commands/ServiceAmberon.h"

namespace vsm {

class TBaseXiAmb;
class TXiEvaluationHistorique;

class TServiceEvaluationHistorique : public TServiceAmberon, public IServiceEvaluationHistorique {
    VSM_INTERFACES(TServiceAmberon, IServiceEvaluationHistorique)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServiceEvaluationHistorique(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase);

    void CreerSurModele(TypeEvaluationHistorique& AEvaluationHistorique, uint32_t& ANumeroCree) override;
    // The stored record's identity is kept.
    void ModifierSurModele(uint32_t ANumeroEvaluationHistorique,
                           TypeEvaluationHistorique& AEvaluationHistorique) override;
    void ModifierNumeroIndividu(uint32_t ANumeroEvaluationHistorique, uint32_t ANumeroIndividu,
                                TypeGenreIndividu AGenreIndividu) override;
    IPtr<IResultat> ModifierNumeroIndividuTableau(const std::vector<uint32_t>& ATableauEvaluationHistorique,
                                                  uint32_t ANumeroIndividu, TypeGenreIndividu AGenreIndividu,
                                                  TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroEvaluationHistorique) override;
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauEvaluationsHistoriques,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DeclarerProxies() override;

private:
    TBaseXiAmb* FBaseAmb;
    TXiEvaluationHistorique& FEvaluations;
};

} // namespace vsm
