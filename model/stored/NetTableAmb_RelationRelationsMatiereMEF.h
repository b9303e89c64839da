#pragma once
// The stored form of the links between subject-per-MEF relations
// (model/stored/decl/RelationsQuestionnairesEtSalles.toml): a link read from
// a file or from replayed commands makes its parent relation the parent of
// its child relation.

#include "model/stored/decl/RelationsQuestionnairesEtSalles.h"

namespace vsm {

class TNetRelationRelationsMatiereMEF : public TNetRelationRelationsMatiereMEF_Base {
public:
    using TNetRelationRelationsMatiereMEF_Base::TNetRelationRelationsMatiereMEF_Base;
    // Nothing when the child relation does not exist; a child that cannot be
    // written back is left as it was.
    void ApresInsertionLecture(const void* ATampon, uint32_t ANumero, IPtr<IErreur>& AErreur,
                               void* AEnregistrement) override;
};

} // namespace vsm
