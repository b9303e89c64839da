#pragma once
// The council sessions: a span of days during which class councils are held,
// with a daily grid of council places counted in places of the timetable grid,
// and the grading period the councils close.

#include "model/tables/decl/ConseilsDeClasse.h"

namespace vsm {

class TXiSessionConseil : public TXiSessionConseil_Base {
public:
    using TXiSessionConseil_Base::TXiSessionConseil_Base;

    // The sessions of that grading period, ascending.
    TCardinalDynArray GetNumerosSessionsDePeriode(uint32_t ANumeroPeriodeNotation) const;

protected:
    // A week from today (or from the first day of the school year when today
    // lies outside it), two hours of councils a day of one hour each, on the
    // whole-year period, teachers required.
    void InitialiserArticleVide(TypeSessionConseil& AArticle) override;
};

} // namespace vsm
