#pragma once
// The online questionnaires. The owner is a teacher or a staff member; the
// questions live in an external file, in the owner's folder.

#include "model/tables/decl/Questionnaires.h"

namespace vsm {

class TXiQuestionnaire : public TXiQuestionnaire_Base {
public:
    using TXiQuestionnaire_Base::TXiQuestionnaire_Base;

protected:
    // Created now, summative, immediate feedback, horizontal list, every
    // exercise put to each respondent, answers numbered with digits.
    void InitialiserArticleVide(TypeQuestionnaire& AArticle) override;
};

} // namespace vsm
