#pragma once
// The internship sessions, each of one kind of internship.

#include "model/tables/decl/PreparationStages.h"

namespace vsm {

class TXiSessionDeStage : public TXiSessionDeStage_Base {
public:
    using TXiSessionDeStage_Base::TXiSessionDeStage_Base;

    // The kind of internship a new session takes.
    uint32_t GetNumeroTypeDeStageParDefaut() const;
    // The sessions of that kind, by label.
    TCardinalDynArray GetNumerosSessionsDeType(uint32_t ANumeroTypeDeStage);
    // The session of that kind and label; approached: accents, case and outer
    // blanks ignored, only the entry the label's ASCII form leads to being
    // compared. 0 when none.
    uint32_t ChercherParLibelle(uint32_t ANumeroTypeDeStage, const QString& ALibelle, bool AApproche);
    void ListerParLibelle(TCardinalDynArray& ANumeros) { ANumeros = FIndexLibelle->Numeros(); }

    // A new session is of the default kind.
    void InitialiserArticleVide(TypeSessionDeStage& AArticle) override;
};

} // namespace vsm
