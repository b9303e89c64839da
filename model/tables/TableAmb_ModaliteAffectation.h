#pragma once
// How a teacher is assigned to the post: the predefined permanent post and replacement, and the user's own.

#include "model/tables/OriginesPredefinies.h"
#include "model/tables/decl/Modalites.h"

namespace vsm {

class TXiModaliteAffectation : public TXiAvecOriginesPredefinies<TXiModaliteAffectation_Base, OCMA_Pre_Remplacement> {
public:
    using TXiAvecOriginesPredefinies::TXiAvecOriginesPredefinies;

protected:
    // A modality of the user.
    void InitialiserArticleVide(TypeModaliteAffectation& AArticle) override;
};

} // namespace vsm
