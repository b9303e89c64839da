#pragma once
// Finds the week rhythm (alternance) that fits a course: among the rhythms
// over the course's weeks that apply in its calendar, the one with exactly
// the course's week frequencies, else the one sharing most of them and
// having fewest others.

#include "store/xi/BaseXi.h"

namespace vsm {

class TXiAlternance;
class TXiCalendrier;
class TXiCours;
class TXiRelationAlternancePeriodeCalendrierCalendrier;
struct TypeCours;
struct TypeDomaine;

class TRequetesAlternance : public TRequetesXi {
public:
    TRequetesAlternance(TBaseXi* ABase, TXiAlternance* AXiAlternance, TXiCalendrier* AXiCalendrier,
                        TXiCours* AXiCours, TXiRelationAlternancePeriodeCalendrierCalendrier* AXiRelations);

    // Over the course's potential weeks.
    uint32_t GetAlternanceDuCours(const TypeCours& ACours);
    // The built-in empty rhythm unless ADomaine is the full year or the course
    // runs every week (A and B); then the best-fitting rhythm over ADomaine,
    // the empty rhythm still when none shares a frequency with the course.
    uint32_t GetAlternanceDuCoursSurDomaine(const TypeCours& ACours, const TypeDomaine& ADomaine);
    // The numerator of the first weekly rhythm over ADomaine that applies in
    // calendar ACalendrier; 0 when none.
    uint32_t GetNumerateurAlternanceHebdomadaire(const TypeDomaine& ADomaine, uint32_t ACalendrier);

private:
    // The rhythms over exactly ADomaine, by code.
    TCardinalDynArray AlternancesDuDomaine(const TypeDomaine& ADomaine);
    bool AppliqueeDansCalendrier(uint32_t AAlternance, uint32_t ACalendrier);

    TXiAlternance* FXiAlternance;
    TXiCalendrier* FXiCalendrier;
    TXiCours* FXiCours;
    TXiRelationAlternancePeriodeCalendrierCalendrier* FXiRelations;
};

} // namespace vsm
