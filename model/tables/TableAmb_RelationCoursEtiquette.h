#pragma once
// The label a course carries in a given week: at most one per course and week.

#include "core/calendar/Domaine.h"
#include "model/tables/decl/StructureCours.h"

#include <span>

namespace vsm {

class TXiRelationCoursEtiquette : public TXiRelationCoursEtiquette_Base {
public:
    using TXiRelationCoursEtiquette_Base::TXiRelationCoursEtiquette_Base;

    // The row of the course for the week; 0 when none.
    uint32_t GetNumeroRelation(uint32_t ANumeroCours, uint32_t ASemaine);
    // The label of the course in the week; 0 when none.
    uint32_t GetEtiquette(uint32_t ANumeroCours, uint32_t ASemaine);
    // The label of a row; 0 when the row does not exist.
    uint32_t GetEtiquetteDeRelation(uint32_t ANumero) const;
    // The rows of a course, by week.
    TCardinalDynArray GetNumerosDuCours(uint32_t ANumeroCours);
    // The rows of a label.
    TCardinalDynArray GetNumerosDeLEtiquette(uint32_t ANumeroEtiquette);
    // The rows of the course whose week lies in the domain, by label then week.
    TCardinalDynArray GetNumerosDuCoursSurDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine);
    // For each week of the domain in which the course has a row, puts the
    // row's label in the entry of that week (week s at index s - 1); other
    // entries, and weeks past the end of AVecteur, are left alone.
    void RemplirEtiquettesParSemaine(std::span<uint32_t> AVecteur, uint32_t ANumeroCours, const TypeDomaine& ADomaine);
    // True when every week of the domain has a row for the course and all
    // carry the same label, given in ANumeroEtiquette; false and 0 otherwise
    // (an empty domain too).
    bool GetEtiquetteUnique(uint32_t ANumeroCours, const TypeDomaine& ADomaine, uint32_t& ANumeroEtiquette);
};

} // namespace vsm
