#pragma once
// The timetable constraints of a teacher: limits on hours per day and on worked
// half-days, guaranteed free and shortened days and the days of the half-board
// rule. Lengths are counted in places of the grid.

#include "model/settings/ParametresGrille.h"
#include "model/tables/decl/ReferencesProfesseur.h"

namespace vsm {

class TXiContraintesProfesseur : public TXiContraintesProfesseur_Base {
public:
    using TXiContraintesProfesseur_Base::TXiContraintesProfesseur_Base;

    // Eight mornings and afternoons, shortenings of one hour of the grid, the
    // grid's worked days; the other limits 0.
    void InitialiserArticleVide(TypeContraintesProfesseur& AArticle) override;
};

} // namespace vsm
