#include "model/tables/TableAmb_RelationEleveSousItem.h"

#include "model/tables/TableAmb_RelationElevePilierDeCompetence.h"
#include "model/tables/TableAmb_SousItem.h"

#include <vector>

namespace vsm {

void TXiRelationEleveSousItem::InitialiserArticleVide(TypeRelationEleveSousItem& AArticle) {
    TXiRelationEleveSousItem_Base::InitialiserArticleVide(AArticle);
    AArticle.GenreIndividu = tGI_Administratif;
}

uint32_t TXiRelationEleveSousItem::ChercherParEleveSousItemRelationPilier(uint32_t AEleve, uint32_t ASousItem,
                                                                          uint32_t ARelationElevePilier) const {
    TypeRelationEleveSousItem cle;
    cle.NumeroEleve = AEleve;
    cle.NumeroSousItem = ASousItem;
    cle.NumeroRelationElevePilier = ARelationElevePilier;
    return FIndexCle->ChercherPremier(cle, 3);
}

bool TXiRelationEleveSousItem::GetIndividu(uint32_t ARecord, TypeGenreIndividu& AGenre, uint32_t& ANumero) const {
    AGenre = tGI_Administratif;
    ANumero = 0;
    if (const TypeRelationEleveSousItem* a = Contenu(ARecord)) {
        AGenre = a->GenreIndividu;
        ANumero = a->NumeroIndividu;
    }
    return ANumero != 0;
}

TCardinalDynArray TXiRelationEleveSousItem::ListerParEleve(uint32_t AEleve) const {
    TypeRelationEleveSousItem cle;
    cle.NumeroEleve = AEleve;
    return FIndexCle->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationEleveSousItem::ListerParRelationElevePilier(uint32_t ARelation) const {
    TypeRelationEleveSousItem cle;
    cle.NumeroRelationElevePilier = ARelation;
    return FIndexRelationSousItemEleve->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationEleveSousItem::ListerParSousItem(uint32_t ASousItem) const {
    TypeRelationEleveSousItem cle;
    cle.NumeroSousItem = ASousItem;
    return FIndexSousItem->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationEleveSousItem::ListerParNiveauDAcquisition(uint32_t ANiveau) const {
    TypeRelationEleveSousItem cle;
    cle.NumeroNiveauDAcquisition = ANiveau;
    return FIndexNiveau->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationEleveSousItem::ListerParIndividu(uint32_t ANumeroIndividu,
                                                              TypeGenreIndividu AGenreIndividu) const {
    TypeRelationEleveSousItem cle;
    cle.GenreIndividu = AGenreIndividu;
    cle.NumeroIndividu = ANumeroIndividu;
    return FIndexIndividu->ChercherNumeros(cle, 2);
}

TCardinalDynArray TXiRelationEleveSousItem::ListerParIndividuEntreDates(uint32_t ANumeroIndividu,
                                                                        TypeGenreIndividu AGenreIndividu,
                                                                        TDateTime ADebut, TDateTime AFin) const {
    TypeEnsembleCardinal r;
    for (uint32_t n : ListerParIndividu(ANumeroIndividu, AGenreIndividu)) {
        const TDateTime d = Contenu(n)->Date;
        if (ADebut <= d && d <= AFin)
            r.Add(n);
    }
    return r.GetItems();
}

TCardinalDynArray TXiRelationEleveSousItem::ListerSousItemsDeNiveau(uint32_t AEleve, uint32_t APilier, uint32_t APalier,
                                                                    uint32_t AService, uint32_t ANiveau) const {
    std::vector<uint32_t> r;
    const uint32_t parent =
        FXiRelationElevePilierDeCompetence->ChercherParElevePilierPalierService(AEleve, APilier, APalier, AService);
    if (parent != 0) {
        TCardinalDynArray sousItems;
        FXiSousItem->ListerParPilierEtPalier(APilier, APalier, sousItems);
        for (uint32_t s : sousItems) {
            const uint32_t n = ChercherParEleveSousItemRelationPilier(AEleve, s, parent);
            if (n != 0 && Contenu(n)->NumeroNiveauDAcquisition == ANiveau)
                r.push_back(n);
        }
    }
    return TCardinalDynArray(std::span<const uint32_t>(r));
}

} // namespace vsm
