#pragma once
// The validation of one competence for a student, under the student's record
// for the competence's pillar: the level reached, the dates, whether it was
// imported, and who validated it.

#include "model/tables/decl/CompetencesEleves.h"

namespace vsm {

class TXiRelationEleveCompetence : public TXiRelationEleveCompetence_Base {
public:
    using TXiRelationEleveCompetence_Base::TXiRelationEleveCompetence_Base;

    // 0 when none.
    uint32_t ChercherParEleveCompetenceRelationPilier(uint32_t AEleve, uint32_t ACompetence,
                                                      uint32_t ARelationElevePilier) const;
    // (tGI_Administratif, 0) for an absent record; true when ANumero is not 0.
    bool GetIndividu(uint32_t ARecord, TypeGenreIndividu& AGenre, uint32_t& ANumero) const;

    // By student.
    TCardinalDynArray ListerParCompetence(uint32_t ACompetence) const;
    // By student, competence.
    TCardinalDynArray ListerParRelationElevePilier(uint32_t ARelation) const;
    TCardinalDynArray ListerParNiveauDAcquisition(uint32_t ANiveau) const;
    TCardinalDynArray ListerParIndividu(uint32_t ANumeroIndividu, TypeGenreIndividu AGenreIndividu) const;
    // Ascending: ADebut <= DateEvaluation <= AFin.
    TCardinalDynArray ListerParIndividuEntreDates(uint32_t ANumeroIndividu, TypeGenreIndividu AGenreIndividu,
                                                  TDateTime ADebut, TDateTime AFin) const;
    // Under the student's record for the pillar, level and service: the
    // records of the pillar's competences at the level that have ANiveau.
    TCardinalDynArray ListerCompetencesDeNiveau(uint32_t AEleve, uint32_t APilier, uint32_t APalier, uint32_t AService,
                                                uint32_t ANiveau) const;
    int32_t NombreCompetencesDeNiveau(uint32_t AEleve, uint32_t APilier, uint32_t APalier, uint32_t AService,
                                      uint32_t ANiveau) const {
        return ListerCompetencesDeNiveau(AEleve, APilier, APalier, AService, ANiveau).Length();
    }

protected:
    void InitialiserArticleVide(TypeRelationEleveCompetence& AArticle) override;
};

} // namespace vsm
