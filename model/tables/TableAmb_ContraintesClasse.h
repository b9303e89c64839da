#pragma once
// The timetable constraints of a class: limits on hours per day and on worked
// half-days, shortened days and the days of the half-board rule. Lengths are
// counted in places of the grid.

#include "model/settings/ParametresGrille.h"
#include "model/tables/decl/EmploiDuTemps.h"

namespace vsm {

class TXiContraintesClasse : public TXiContraintesClasse_Base {
public:
    using TXiContraintesClasse_Base::TXiContraintesClasse_Base;

    // Eight mornings and afternoons, shortenings of one sequence, the grid's
    // worked days; the other limits 0.
    void InitialiserArticleVide(TypeContraintesClasse& AArticle) override;
};

} // namespace vsm
