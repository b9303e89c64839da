#pragma once
// The items an evaluation assesses, each a sub-item or a whole competence of
// the competence framework, for an evaluation of the current year or of an
// earlier one. Adding items to a current evaluation that is "acquired by
// default" gives the students concerned the acquired level on them; deleting
// an item deletes its students' results first, through the result service.
// Main thread only.

#include "services/grades/IServiceRelationEvaluationSousItem.h"
#include "store/commands/ServiceAmberon.h"

namespace vsm {

class TBaseXiAmb;
class TXiCompetence;
class TXiEvaluation;
class TXiRelationEvaluationEleve;
class TXiRelationEvaluationSousItem;
class TXiSousItem;

class TServiceRelationEvaluationSousItem : public TServiceAmberon, public IServiceRelationEvaluationSousItem {
    VSM_INTERFACES(TServiceAmberon, IServiceRelationEvaluationSousItem)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServiceRelationEvaluationSousItem(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase,
                                       TNetBase* ANetBase);

    void CreerAvecSousItem(TypeGenreEvaluation AGenreEvaluation, uint32_t ANumeroEvaluation, uint32_t ANumeroSousItem,
                           uint32_t& ANumeroCree) override;
    void CreerAvecCompetence(TypeGenreEvaluation AGenreEvaluation, uint32_t ANumeroEvaluation,
                             uint32_t ANumeroCompetence, uint32_t& ANumeroCree) override;
    // In array order; the records are written as given.
    void CreerListe(const std::vector<TypeRelationEvaluationSousItem>& ATableauRelationsEvaluationSousItem) override;
    // For a current evaluation that is acquired by default: the students of its
    // class (else of its group) on its date get the acquired level, dated today
    // brought into the school year, on the item ANumeroRelationESI (0: on every
    // item of the evaluation) where they have no result. Existing results are
    // left as they are.
    void PostTraitementSurAcquisParDefaut(TypeGenreEvaluation AGenreEvaluation, uint32_t ANumeroEvaluation,
                                          uint32_t ANumeroRelationESI) override;
    void Supprimer(uint32_t ANumeroRelationEvaluationSousItem) override;
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsEvaluationSousItem,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DeclarerProxies() override;

private:
    // Creates AItem and, for a current evaluation, fills in its default results.
    uint32_t CreerItem(const TypeRelationEvaluationSousItem& AItem);

    TBaseXiAmb* FBaseAmb;
    TXiCompetence& FCompetences;
    TXiEvaluation& FEvaluations;
    TXiRelationEvaluationEleve& FResultats;
    TXiRelationEvaluationSousItem& FItems;
    TXiSousItem& FSousItems;
};

} // namespace vsm
