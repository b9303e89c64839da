#pragma once
// The validation of one sub-item for a student, under the student's record
// for the sub-item's pillar: the level reached, the dates and who validated it.

#include "model/tables/decl/CompetencesEleves.h"

namespace vsm {

class TXiRelationEleveSousItem : public TXiRelationEleveSousItem_Base {
public:
    using TXiRelationEleveSousItem_Base::TXiRelationEleveSousItem_Base;

    // 0 when none.
    uint32_t ChercherParEleveSousItemRelationPilier(uint32_t AEleve, uint32_t ASousItem,
                                                    uint32_t ARelationElevePilier) const;
    // (tGI_Administratif, 0) for an absent record; true when ANumero is not 0.
    bool GetIndividu(uint32_t ARecord, TypeGenreIndividu& AGenre, uint32_t& ANumero) const;

    // By sub-item, pillar record.
    TCardinalDynArray ListerParEleve(uint32_t AEleve) const;
    // By sub-item, student.
    TCardinalDynArray ListerParRelationElevePilier(uint32_t ARelation) const;
    TCardinalDynArray ListerParSousItem(uint32_t ASousItem) const;
    TCardinalDynArray ListerParNiveauDAcquisition(uint32_t ANiveau) const;
    TCardinalDynArray ListerParIndividu(uint32_t ANumeroIndividu, TypeGenreIndividu AGenreIndividu) const;
    // Ascending: ADebut <= Date <= AFin.
    TCardinalDynArray ListerParIndividuEntreDates(uint32_t ANumeroIndividu, TypeGenreIndividu AGenreIndividu,
                                                  TDateTime ADebut, TDateTime AFin) const;
    // Under the student's record for the pillar, level and service: the
    // records of the pillar's sub-items at the level that have ANiveau.
    TCardinalDynArray ListerSousItemsDeNiveau(uint32_t AEleve, uint32_t APilier, uint32_t APalier, uint32_t AService,
                                              uint32_t ANiveau) const;
    int32_t NombreSousItemsDeNiveau(uint32_t AEleve, uint32_t APilier, uint32_t APalier, uint32_t AService,
                                    uint32_t ANiveau) const {
        return ListerSousItemsDeNiveau(AEleve, APilier, APalier, AService, ANiveau).Length();
    }

protected:
    void InitialiserArticleVide(TypeRelationEleveSousItem& AArticle) override;
};

} // namespace vsm
