#pragma once
// The course tree: a parent course groups child courses; a course has at
// most one parent. The tree has one level (a child has no children), and the
// course record keeps a copy of it (its kinship and its parent), which the
// base verifier compares with this table.

#include "model/tables/decl/Cours.h"
#include "model/tables/decl/StructureCours.h"

namespace vsm {

class TXiRelationCours : public TXiRelationCours_Base {
public:
    using TXiRelationCours_Base::TXiRelationCours_Base;

    // The row whose child is the course; 0 when none.
    uint32_t GetNumeroRelationDuFils(uint32_t ANumeroCours);
    // The same as a list (empty or one row).
    TCardinalDynArray GetNumerosDuFils(uint32_t ANumeroCours);
    // The parent of the course, or the course itself when it has none.
    uint32_t GetCoursPere(uint32_t ANumeroCours);
    // The number of rows whose parent is the course.
    uint32_t GetNombreFils(uint32_t ANumeroCours);
    // CoursFils for a child, CoursPere for a course with children, else CoursSimple.
    TypeParenteCours GetParente(uint32_t ANumeroCours);
};

} // namespace vsm
