#pragma once
// The stored form of the links of an assessment with its teaching services and
// grading periods (model/stored/decl/RelationsDevoirServiceClasse.toml).

#include "model/stored/decl/RelationsDevoirServiceClasse.h"

namespace vsm {

// Once a link is created or changed in a teacher's grades file, the
// assessment it belongs to is marked as changed by the teacher
// (ModificationClient) when it came from the school base: its ident is at
// most the assessments' ident counter that the file recorded when the school
// generated it. An assessment made in the file, or a deleted link, marks
// nothing. In a school base no counter is recorded, so nothing is marked.
class TNetRelationDevoirService : public TNetRelationDevoirService_Base {
public:
    using TNetRelationDevoirService_Base::TNetRelationDevoirService_Base;
    void ApresChangement(int32_t AGenre, uint32_t ANumero) override;
};

} // namespace vsm
