#include "model/tables/TableAmb_RelationEvaluationSousItem.h"

#include "model/tables/TableAmb_Competence.h"
#include "model/tables/TableAmb_Evaluation.h"
#include "model/tables/TableAmb_SousItem.h"

#include <algorithm>
#include <vector>

namespace vsm {

namespace {

TCardinalDynArray EnTableau(const std::vector<uint32_t>& ANumeros) {
    return TCardinalDynArray(std::span<const uint32_t>(ANumeros));
}

void AjouterSansDoublon(std::vector<uint32_t>& AListe, uint32_t ANumero) {
    if (ANumero != 0 && std::find(AListe.begin(), AListe.end(), ANumero) == AListe.end())
        AListe.push_back(ANumero);
}

} // namespace

void TXiRelationEvaluationSousItem::InitialiserArticleVide(TypeRelationEvaluationSousItem& AArticle) {
    TXiRelationEvaluationSousItem_Base::InitialiserArticleVide(AArticle);
    AArticle.GenreEvaluation = tGE_Evaluation;
}

bool TXiRelationEvaluationSousItem::EstEvaluationHistorique(uint32_t AItem) const {
    const TypeRelationEvaluationSousItem* a = Contenu(AItem);
    return a && a->GenreEvaluation == tGE_EvaluationHistorique;
}

bool TXiRelationEvaluationSousItem::GetEvaluation(uint32_t AItem, TypeGenreEvaluation& AGenre,
                                                  uint32_t& ANumero) const {
    AGenre = tGE_Evaluation;
    ANumero = 0;
    if (const TypeRelationEvaluationSousItem* a = Contenu(AItem)) {
        AGenre = a->GenreEvaluation;
        ANumero = a->NumeroEvaluation;
    }
    return ANumero != 0;
}

uint32_t TXiRelationEvaluationSousItem::ChercherParCle(TypeGenreEvaluation AGenre, uint32_t AEvaluation,
                                                       uint32_t ASousItem, uint32_t ACompetence) const {
    TypeRelationEvaluationSousItem cle;
    cle.GenreEvaluation = AGenre;
    cle.NumeroEvaluation = AEvaluation;
    cle.NumeroSousItem = ASousItem;
    cle.NumeroCompetence = ACompetence;
    return FIndexCle->ChercherPremier(cle, 4);
}

uint32_t TXiRelationEvaluationSousItem::ChercherParEvaluationEtSousItem(TypeGenreEvaluation AGenre,
                                                                        uint32_t AEvaluation,
                                                                        uint32_t ASousItem) const {
    TypeRelationEvaluationSousItem cle;
    cle.GenreEvaluation = AGenre;
    cle.NumeroEvaluation = AEvaluation;
    cle.NumeroSousItem = ASousItem;
    return FIndexEvaluationSousItem->ChercherPremier(cle, 3);
}

uint32_t TXiRelationEvaluationSousItem::ChercherParEvaluationEtCompetence(TypeGenreEvaluation AGenre,
                                                                          uint32_t AEvaluation,
                                                                          uint32_t ACompetence) const {
    TypeRelationEvaluationSousItem cle;
    cle.GenreEvaluation = AGenre;
    cle.NumeroEvaluation = AEvaluation;
    cle.NumeroCompetence = ACompetence;
    return FIndexEvaluationCompetence->ChercherPremier(cle, 3);
}

TCardinalDynArray TXiRelationEvaluationSousItem::ListerParEvaluation(uint32_t AEvaluation,
                                                                     TypeGenreEvaluation AGenre) const {
    TypeRelationEvaluationSousItem cle;
    cle.GenreEvaluation = AGenre;
    cle.NumeroEvaluation = AEvaluation;
    return FIndexCle->ChercherNumeros(cle, 2);
}

TCardinalDynArray TXiRelationEvaluationSousItem::ListerParSousItem(uint32_t ASousItem) const {
    TypeRelationEvaluationSousItem cle;
    cle.NumeroSousItem = ASousItem;
    return FIndexSousItemEvaluation->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationEvaluationSousItem::ListerParCompetence(uint32_t ACompetence) const {
    TypeRelationEvaluationSousItem cle;
    cle.NumeroCompetence = ACompetence;
    return FIndexCompetenceEvaluation->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationEvaluationSousItem::ListerParSousItemEtGenre(TypeGenreEvaluation AGenre,
                                                                          uint32_t ASousItem) const {
    return ListerParSousItemsEtGenre(AGenre, std::span<const uint32_t>(&ASousItem, 1));
}

TCardinalDynArray TXiRelationEvaluationSousItem::ListerParCompetenceEtGenre(TypeGenreEvaluation AGenre,
                                                                            uint32_t ACompetence) const {
    return ListerParCompetencesEtGenre(AGenre, std::span<const uint32_t>(&ACompetence, 1));
}

TCardinalDynArray TXiRelationEvaluationSousItem::ListerParSousItemsEtGenre(TypeGenreEvaluation AGenre,
                                                                           std::span<const uint32_t> ASousItems) const {
    TypeEnsembleCardinal r;
    TypeRelationEvaluationSousItem cle;
    cle.GenreEvaluation = AGenre;
    for (uint32_t s : ASousItems) {
        cle.NumeroSousItem = s;
        r.Add(FIndexSousItemEvaluation->ChercherNumeros(cle, 2));
    }
    return r.GetItems();
}

TCardinalDynArray
TXiRelationEvaluationSousItem::ListerParCompetencesEtGenre(TypeGenreEvaluation AGenre,
                                                           std::span<const uint32_t> ACompetences) const {
    TypeEnsembleCardinal r;
    TypeRelationEvaluationSousItem cle;
    cle.GenreEvaluation = AGenre;
    for (uint32_t c : ACompetences) {
        cle.NumeroCompetence = c;
        r.Add(FIndexCompetenceEvaluation->ChercherNumeros(cle, 2));
    }
    return r.GetItems();
}

uint32_t TXiRelationEvaluationSousItem::NumeroPilier(uint32_t AItem) const {
    const TypeRelationEvaluationSousItem* a = Contenu(AItem);
    if (!a)
        return 0;
    if (a->NumeroSousItem != 0)
        return FXiSousItem->NumeroPilier(a->NumeroSousItem);
    return FXiCompetence->NumeroPilier(a->NumeroCompetence);
}

uint32_t TXiRelationEvaluationSousItem::NumeroPalier(uint32_t AItem) const {
    const TypeRelationEvaluationSousItem* a = Contenu(AItem);
    if (!a)
        return 0;
    uint32_t competence = a->NumeroCompetence;
    if (a->NumeroSousItem != 0) {
        const TypeSousItem* s = FXiSousItem->Contenu(a->NumeroSousItem);
        if (!s)
            return 0;
        competence = s->NumeroCompetence;
    }
    return FXiCompetence->NumeroPalier(competence);
}

TCardinalDynArray TXiRelationEvaluationSousItem::ListerParEvaluationPilierPalier(TypeGenreEvaluation AGenre,
                                                                                 uint32_t AEvaluation, uint32_t APilier,
                                                                                 uint32_t APalier) const {
    std::vector<uint32_t> r;
    TCardinalDynArray competences;
    FXiCompetence->ListerParPilierEtPalier(APilier, APalier, competences);
    for (uint32_t c : competences)
        if (const uint32_t item = ChercherParEvaluationEtCompetence(AGenre, AEvaluation, c))
            r.push_back(item);
    TCardinalDynArray sousItems;
    FXiSousItem->ListerParPilierEtPalier(APilier, APalier, sousItems);
    for (uint32_t s : sousItems)
        if (const uint32_t item = ChercherParEvaluationEtSousItem(AGenre, AEvaluation, s))
            r.push_back(item);
    return EnTableau(r);
}

bool TXiRelationEvaluationSousItem::EvaluationConcernePalier(TypeGenreEvaluation AGenre, uint32_t AEvaluation,
                                                             uint32_t APalier) const {
    for (uint32_t item : ListerParEvaluation(AEvaluation, AGenre))
        if (NumeroPalier(item) == APalier)
            return true;
    return false;
}

uint32_t TXiRelationEvaluationSousItem::PalierDEvaluation(TypeGenreEvaluation AGenre, uint32_t AEvaluation) const {
    const TCardinalDynArray items = ListerParEvaluation(AEvaluation, AGenre);
    return items.empty() ? 0 : NumeroPalier(items[0]);
}

TCardinalDynArray TXiRelationEvaluationSousItem::ListerPiliersDEvaluation(TypeGenreEvaluation AGenre,
                                                                          uint32_t AEvaluation) const {
    std::vector<uint32_t> r;
    for (uint32_t item : ListerParEvaluation(AEvaluation, AGenre))
        AjouterSansDoublon(r, NumeroPilier(item));
    return EnTableau(r);
}

uint32_t TXiRelationEvaluationSousItem::NumeroServiceDeItem(uint32_t AItem) const {
    const TypeRelationEvaluationSousItem* a = Contenu(AItem);
    if (!a || a->GenreEvaluation != tGE_Evaluation)
        return 0;
    return FXiEvaluation->GetNumeroService(a->NumeroEvaluation);
}

TCardinalDynArray TXiRelationEvaluationSousItem::ListerEvaluationsDeItems(TypeGenreEvaluation AGenre,
                                                                          std::span<const uint32_t> AItems) const {
    std::vector<uint32_t> r;
    for (uint32_t item : AItems)
        if (const TypeRelationEvaluationSousItem* a = Contenu(item); a && a->GenreEvaluation == AGenre)
            AjouterSansDoublon(r, a->NumeroEvaluation);
    return EnTableau(r);
}

TCardinalDynArray TXiRelationEvaluationSousItem::ListerItemsDeClassePilierPalier(uint32_t AClasse, uint32_t APilier,
                                                                                 uint32_t APalier) const {
    const TCardinalDynArray evaluations = FXiEvaluation->ListerParClasse(AClasse);
    std::vector<uint32_t> r;
    if (evaluations.empty())
        return EnTableau(r);
    TCardinalDynArray sousItems;
    FXiSousItem->ListerParPilierEtPalier(APilier, APalier, sousItems);
    for (uint32_t s : sousItems)
        for (uint32_t e : evaluations)
            if (const uint32_t item = ChercherParCle(tGE_Evaluation, e, s, 0))
                r.push_back(item);
    TCardinalDynArray competences;
    FXiCompetence->ListerParPilierEtPalier(APilier, APalier, competences);
    for (uint32_t c : competences)
        for (uint32_t e : evaluations)
            if (const uint32_t item = ChercherParCle(tGE_Evaluation, e, 0, c))
                r.push_back(item);
    return EnTableau(r);
}

} // namespace vsm
