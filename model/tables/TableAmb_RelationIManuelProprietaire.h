#pragma once
// The licences of the digital textbooks: who holds one (a teacher or a
// student, checked in the table of its kind), with its activation key, state
// and end of validity. An activation key belongs to one licence only; a
// licence whose key the service has not handed out yet (empty key) holds none.

#include "model/tables/decl/TravauxMemosEtManuels.h"

namespace vsm {

// The state of a new licence.
inline constexpr int32_t StatutRelationIManuelProprietaireInitial = 4;

class TXiRelationIManuelProprietaire : public TXiRelationIManuelProprietaire_Base {
public:
    using TXiRelationIManuelProprietaire_Base::TXiRelationIManuelProprietaire_Base;

    void InitialiserArticleVide(TypeRelationIManuelProprietaire& AArticle) override;
    // The holder, in the table its kind designates.
    void DeclarerReferences() override;

protected:
    // Unique by key; the licences without a key stay out of the index, so
    // that several may wait for theirs.
    TypeModeIndexation DeclIndexCleActivation(const TypeRelationIManuelProprietaire& AArticle) override;
};

} // namespace vsm
