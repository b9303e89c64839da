#pragma once
// The subjects a parent-teacher meeting is about. A relation carries the
// subject assigned to the meeting (0 when none) and the subject the user
// chose instead (0 when none); choosing the built-in default subject clears
// the relation's subject. A meeting names an assigned subject once.

#include "model/tables/decl/Rencontres.h"

namespace vsm {

class TXiRelationRencontreMatiere : public TXiRelationRencontreMatiere_Base {
public:
    using TXiRelationRencontreMatiere_Base::TXiRelationRencontreMatiere_Base;

protected:
    // Unique for an assigned subject, any number of relations without one.
    TypeModeIndexation DeclIndexMatiere(const TypeRelationRencontreMatiere& AArticle) override;
};

} // namespace vsm
