#pragma once
// The stored form of the complex-course tree
// (model/stored/decl/RelationsCoursEtAlternances.toml): a relation read from
// a file, or created or changed by a command, makes its parent course the
// father of its child course. A deletion leaves the child as it was.

#include "model/stored/decl/RelationsCoursEtAlternances.h"

namespace vsm {

class TNetRelationCours : public TNetRelationCours_Base {
public:
    using TNetRelationCours_Base::TNetRelationCours_Base;
    // Once a relation is read and added; a course that cannot be written back
    // is left as it was.
    void ApresInsertionLecture(const void* ATampon, uint32_t ANumero, IPtr<IErreur>& AErreur,
                               void* AEnregistrement) override;
    void ApresChangement(int32_t AGenre, uint32_t ANumero) override;
};

} // namespace vsm
