#include "model/tables/TableAmb_RelationEvaluationEleve.h"

#include "model/tables/TableAmb_RelationEvaluationSousItem.h"

namespace vsm {

uint32_t TXiRelationEvaluationEleve::ChercherParItemEtEleve(uint32_t AItem, uint32_t AEleve) const {
    TypeRelationEvaluationEleve cle;
    cle.NumeroRelationEvaluationSousItem = AItem;
    cle.NumeroEleve = AEleve;
    return FIndexItemEleve->ChercherPremier(cle, 2);
}

TCardinalDynArray TXiRelationEvaluationEleve::ListerParEleve(uint32_t AEleve) const {
    TypeRelationEvaluationEleve cle;
    cle.NumeroEleve = AEleve;
    return FIndexEleveItem->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationEvaluationEleve::ListerParItem(uint32_t AItem) const {
    TypeRelationEvaluationEleve cle;
    cle.NumeroRelationEvaluationSousItem = AItem;
    return FIndexItemEleve->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationEvaluationEleve::ListerParNiveauDAcquisition(uint32_t ANiveau) const {
    TypeRelationEvaluationEleve cle;
    cle.NumeroNiveauDAcquisition = ANiveau;
    return FIndexNiveau->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationEvaluationEleve::ListerElevesDeItem(uint32_t AItem) const {
    const TCardinalDynArray resultats = ListerParItem(AItem);
    TCardinalDynArray eleves(resultats.Length());
    for (int32_t i = 0; i < resultats.Length(); ++i)
        eleves[i] = Contenu(resultats[i])->NumeroEleve;
    return eleves;
}

TypeEnsembleCardinal TXiRelationEvaluationEleve::EnsembleElevesDeItem(uint32_t AItem) const {
    TypeEnsembleCardinal r;
    r.Add(ListerElevesDeItem(AItem));
    return r;
}

TCardinalDynArray TXiRelationEvaluationEleve::ItemsHistoriquesPourEleve(uint32_t AEleve, uint32_t ASousItem,
                                                                        uint32_t ACompetence, bool AEvaluations) const {
    TypeEnsembleCardinal r;
    for (uint32_t resultat : ListerParEleve(AEleve)) {
        const uint32_t item = Contenu(resultat)->NumeroRelationEvaluationSousItem;
        const TypeRelationEvaluationSousItem* i = FXiRelationEvaluationSousItem->Contenu(item);
        if (!i || i->GenreEvaluation != tGE_EvaluationHistorique)
            continue;
        if (ASousItem != 0 ? i->NumeroSousItem != ASousItem : i->NumeroCompetence != ACompetence)
            continue;
        r.Add(AEvaluations ? i->NumeroEvaluation : item);
    }
    return r.GetItems();
}

TCardinalDynArray TXiRelationEvaluationEleve::ListerItemsHistoriquesDeSousItemPourEleve(uint32_t AEleve,
                                                                                        uint32_t ASousItem) const {
    return ASousItem == 0 ? TCardinalDynArray() : ItemsHistoriquesPourEleve(AEleve, ASousItem, 0, false);
}

TCardinalDynArray
TXiRelationEvaluationEleve::ListerEvaluationsHistoriquesDeSousItemPourEleve(uint32_t AEleve, uint32_t ASousItem) const {
    return ASousItem == 0 ? TCardinalDynArray() : ItemsHistoriquesPourEleve(AEleve, ASousItem, 0, true);
}

TCardinalDynArray TXiRelationEvaluationEleve::ListerItemsHistoriquesDeCompetencePourEleve(uint32_t AEleve,
                                                                                          uint32_t ACompetence) const {
    return ACompetence == 0 ? TCardinalDynArray() : ItemsHistoriquesPourEleve(AEleve, 0, ACompetence, false);
}

TCardinalDynArray
TXiRelationEvaluationEleve::ListerEvaluationsHistoriquesDeCompetencePourEleve(uint32_t AEleve,
                                                                              uint32_t ACompetence) const {
    return ACompetence == 0 ? TCardinalDynArray() : ItemsHistoriquesPourEleve(AEleve, 0, ACompetence, true);
}

} // namespace vsm
