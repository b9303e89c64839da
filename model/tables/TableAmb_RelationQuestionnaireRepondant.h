#pragma once
// Each respondent (a student or a guardian) of a questionnaire: the state of
// the respondent's work, the time taken and the answers, kept as a
// compressed XML document:
//   <reponses><question id="3">text</question>
//             <question id="5"><reponse>a</reponse><reponse>b</reponse></question></reponses>

#include "model/tables/decl/Questionnaires.h"

namespace vsm {

class TXiRelationQuestionnaireRepondant : public TXiRelationQuestionnaireRepondant_Base {
public:
    using TXiRelationQuestionnaireRepondant_Base::TXiRelationQuestionnaireRepondant_Base;

protected:
    // Work in progress, no answer yet.
    void InitialiserArticleVide(TypeRelationQuestionnaireRepondant& AArticle) override;
};

} // namespace vsm
