#pragma once
// The room of each teacher in a parent-teacher meeting session. The
// built-in default teacher is never one of them.

#include "model/tables/decl/Rencontres.h"

namespace vsm {

class TXiRelationSessionRencontreProfSalle : public TXiRelationSessionRencontreProfSalle_Base {
public:
    using TXiRelationSessionRencontreProfSalle_Base::TXiRelationSessionRencontreProfSalle_Base;

    void DeclarerValeursInterdites() override;

protected:
    // The built-in default teacher (refused: the caller names the teacher) in
    // the built-in default room.
    void InitialiserArticleVide(TypeRelationSessionRencontreProfSalle& AArticle) override;
};

} // namespace vsm
