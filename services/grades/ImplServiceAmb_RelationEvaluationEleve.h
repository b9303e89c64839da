#pragma once
// The students' results on evaluated items: an acquisition level, a date and
// a remark, at most one result per item and student. Results carry no lock:
// they can always be changed.
// Main thread only.

#include "services/grades/IServiceRelationEvaluationEleve.h"
#include "store/commands/ServiceAmberon.h"

namespace vsm {

class TBaseXiAmb;
class TXiEleve;
class TXiNiveauDAcquisition;
class TXiRelationEvaluationEleve;
class TXiRelationEvaluationSousItem;

class TServiceRelationEvaluationEleve : public TServiceAmberon, public IServiceRelationEvaluationEleve {
    VSM_INTERFACES(TServiceAmberon, IServiceRelationEvaluationEleve)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServiceRelationEvaluationEleve(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase,
                                    TNetBase* ANetBase);

    void Creer(uint32_t ANumeroRelationEvaluationSousItem, uint32_t ANumeroEleve, uint32_t ANumeroNiveauDAcquisition,
               TDateTime ADateEvaluation, uint32_t& ANumeroCree) override;
    void ModifierNiveauDAcquisition(uint32_t ANumeroRelationEvaluationEleve,
                                    uint32_t ANumeroNiveauDAcquisition) override;
    IPtr<IResultat> ModifierNiveauDAcquisitionTableau(const std::vector<uint32_t>& ATableauRelationsEvaluationEleve,
                                                      uint32_t ANumeroNiveauDAcquisition,
                                                      TypeOptionOperationTableau AOption) override;
    void ModifierDateEvaluation(uint32_t ANumeroRelationEvaluationEleve, TDateTime ADateEvaluation) override;
    IPtr<IResultat> ModifierDateEvaluationTableau(const std::vector<uint32_t>& ATableauRelationsEvaluationEleve,
                                                  TDateTime ADateEvaluation,
                                                  TypeOptionOperationTableau AOption) override;
    void ModifierObservation(uint32_t ANumeroRelationEvaluationEleve, const QString& AObservation) override;
    IPtr<IResultat> ModifierObservationTableau(const std::vector<uint32_t>& ATableauRelationsEvaluationEleve,
                                               const QString& AObservation,
                                               TypeOptionOperationTableau AOption) override;
    // In array order; the records are written as given.
    void CreerListe(const std::vector<TypeRelationEvaluationEleve>& ATableauRelationsEvaluationEleve) override;
    void Supprimer(uint32_t ANumeroRelationEvaluationEleve) override;
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsEvaluationEleve,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DeclarerProxies() override;

private:
    template <class Changement>
    IPtr<IResultat> ModifierTableau(const std::vector<uint32_t>& ANumeros, TypeOptionOperationTableau AOption,
                                    Changement AChangement);

    TXiEleve& FEleves;
    TXiNiveauDAcquisition& FNiveaux;
    TXiRelationEvaluationEleve& FResultats;
    TXiRelationEvaluationSousItem& FItems;
};

} // namespace vsm
