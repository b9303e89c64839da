#pragma once
// The items of an evaluation: each names a sub-item of the competence
// framework (competence 0) or a competence (sub-item 0), for an evaluation of
// the current year or of an earlier one.

#include "model/tables/decl/Evaluations.h"

#include <span>

namespace vsm {

class TXiRelationEvaluationSousItem : public TXiRelationEvaluationSousItem_Base {
public:
    using TXiRelationEvaluationSousItem_Base::TXiRelationEvaluationSousItem_Base;

    bool EstEvaluationHistorique(uint32_t AItem) const;
    // (tGE_Evaluation, 0) for an absent item; true when ANumero is not 0.
    bool GetEvaluation(uint32_t AItem, TypeGenreEvaluation& AGenre, uint32_t& ANumero) const;

    // 0 when none.
    uint32_t ChercherParCle(TypeGenreEvaluation AGenre, uint32_t AEvaluation, uint32_t ASousItem,
                            uint32_t ACompetence) const;
    uint32_t ChercherParEvaluationEtSousItem(TypeGenreEvaluation AGenre, uint32_t AEvaluation,
                                             uint32_t ASousItem) const;
    uint32_t ChercherParEvaluationEtCompetence(TypeGenreEvaluation AGenre, uint32_t AEvaluation,
                                               uint32_t ACompetence) const;

    // By sub-item, then competence.
    TCardinalDynArray ListerParEvaluation(uint32_t AEvaluation, TypeGenreEvaluation AGenre) const;
    // By kind, then evaluation.
    TCardinalDynArray ListerParSousItem(uint32_t ASousItem) const;
    TCardinalDynArray ListerParCompetence(uint32_t ACompetence) const;
    // Ascending, without repeats.
    TCardinalDynArray ListerParSousItemEtGenre(TypeGenreEvaluation AGenre, uint32_t ASousItem) const;
    TCardinalDynArray ListerParCompetenceEtGenre(TypeGenreEvaluation AGenre, uint32_t ACompetence) const;
    TCardinalDynArray ListerParSousItemsEtGenre(TypeGenreEvaluation AGenre, std::span<const uint32_t> ASousItems) const;
    TCardinalDynArray ListerParCompetencesEtGenre(TypeGenreEvaluation AGenre,
                                                  std::span<const uint32_t> ACompetences) const;

    // The pillar, the level of the assessed sub-item or competence; 0 when missing.
    uint32_t NumeroPilier(uint32_t AItem) const;
    uint32_t NumeroPalier(uint32_t AItem) const;

    // The evaluation's items for the competences of the pillar at the level,
    // then for its sub-items, in the framework's order.
    TCardinalDynArray ListerParEvaluationPilierPalier(TypeGenreEvaluation AGenre, uint32_t AEvaluation,
                                                      uint32_t APilier, uint32_t APalier) const;
    bool ExisteItemPourPilierPalier(TypeGenreEvaluation AGenre, uint32_t AEvaluation, uint32_t APilier,
                                    uint32_t APalier) const {
        return !ListerParEvaluationPilierPalier(AGenre, AEvaluation, APilier, APalier).empty();
    }
    bool EvaluationConcernePalier(TypeGenreEvaluation AGenre, uint32_t AEvaluation, uint32_t APalier) const;
    // The level of the evaluation's first item; 0 without items.
    uint32_t PalierDEvaluation(TypeGenreEvaluation AGenre, uint32_t AEvaluation) const;
    // In item order, without zeros or repeats.
    TCardinalDynArray ListerPiliersDEvaluation(TypeGenreEvaluation AGenre, uint32_t AEvaluation) const;
    // The service of a current evaluation's item; else 0.
    uint32_t NumeroServiceDeItem(uint32_t AItem) const;
    // The distinct evaluations of the items of that kind, in the order met.
    TCardinalDynArray ListerEvaluationsDeItems(TypeGenreEvaluation AGenre, std::span<const uint32_t> AItems) const;
    // For the current evaluations of the class: the items of each sub-item of
    // the pillar at the level (evaluation after evaluation), then of each competence.
    TCardinalDynArray ListerItemsDeClassePilierPalier(uint32_t AClasse, uint32_t APilier, uint32_t APalier) const;

protected:
    void InitialiserArticleVide(TypeRelationEvaluationSousItem& AArticle) override;
};

} // namespace vsm
