#pragma once
// The subjects of each class, each with its weight (1 for a new link): one
// link per class and subject. Neither the built-in empty class nor the
// built-in subject takes part.

#include "model/tables/decl/MatieresMEF.h"

namespace vsm {

class TXiRelationClasseMatiere : public TXiRelationClasseMatiere_Base {
public:
    using TXiRelationClasseMatiere_Base::TXiRelationClasseMatiere_Base;

    void DeclarerValeursInterdites() override;

    // The link of a class and a subject; 0 when none.
    uint32_t GetNumeroParClasseEtMatiere(uint32_t ANumeroClasse, uint32_t ANumeroMatiere);
    // The links of a class (by subject), of a subject (by class).
    TCardinalDynArray GetNumerosParClasse(uint32_t ANumeroClasse);
    TCardinalDynArray GetNumerosParMatiere(uint32_t ANumeroMatiere);

protected:
    void InitialiserArticleVide(TypeRelationClasseMatiere& AArticle) override;
};

} // namespace vsm
