#pragma once
// The forecast courses: the weekly teaching planned for a forecast service or
// for a whole forecast alignment (no service), described by its compositions.
// Compositions that differ only by their number of courses are merged.

#include "model/tables/Type_ListeCompositionCoursPrev.h"
#include "model/tables/decl/Previsionnel.h"

namespace vsm {

class TXiCoursPrevisionnel : public TXiCoursPrevisionnel_Base {
public:
    using TXiCoursPrevisionnel_Base::TXiCoursPrevisionnel_Base;

    // The courses of an alignment, by service.
    TCardinalDynArray ListerParAlignementPrev(uint32_t ANumeroAlignementPrev);
    // The courses of a level, in number order.
    TCardinalDynArray ListerParNiveau(uint32_t ANumeroNiveau);
    // The course of that pair; 0 when none.
    uint32_t GetNumeroParServiceEtAlignement(uint32_t ANumeroServicePrev, uint32_t ANumeroAlignementPrev);
    // The course of the alignment itself (the one without a service).
    uint32_t GetNumeroParAlignement(uint32_t ANumeroAlignementPrev) {
        return GetNumeroParServiceEtAlignement(0, ANumeroAlignementPrev);
    }
    // The weighting of a course: its service's; for a course of a whole
    // alignment, that of the alignment's first service by number. 0 when
    // there is no such service.
    uint32_t GetNumeroPonderation(const TypeCoursPrevisionnel& ACours);

    // Adds a composition with courses and a duration to the course's list:
    // to the number of courses of the first compatible item, else at the end.
    // False, the list unchanged, for a composition without course or duration.
    static bool AjouterComposition(const TypeCompositionCoursPrev& AComposition, TypeCoursPrevisionnel& ACours);
    // The position of the first item compatible with AComposition; False and -1 when none.
    static bool ChercherCompositionCompatible(const TypeCompositionCoursPrev& AComposition,
                                              const TypeCoursPrevisionnel& ACours, int32_t& AIndex);
    // Empties the course's list, then adds every item of the three lists in turn.
    static void ConstruireCompositions(const TypeListeCompositionCoursPrev& AListe1,
                                       const TypeListeCompositionCoursPrev& AListe2,
                                       const TypeListeCompositionCoursPrev& AListe3, TypeCoursPrevisionnel& ACours);
};

} // namespace vsm
