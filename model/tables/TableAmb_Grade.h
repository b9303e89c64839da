#pragma once
// The grades of teachers (agrégé ...). The three built-in grades are known by
// their origin, and every grade of a built-in origin is kept from change.

#include "model/tables/decl/ReferencesProfesseur.h"

namespace vsm {

class TXiGrade : public TXiGrade_Base {
public:
    using TXiGrade_Base::TXiGrade_Base;

    // The grade of that label (case ignored); 0 when none.
    uint32_t GetNumeroParLibelle(const QString& ALibelle);
    // The grade exists and its origin is a built-in one.
    bool EstPredefini(uint32_t ANumero) const;

    bool EstModifiable(uint32_t ANumero) override { return !EstPredefini(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return !EstPredefini(ANumero); }

    void InitialiserArticleVide(TypeGrade& AArticle) override;

protected:
    TypeModeIndexation DeclIndexOrigineCreation(const TypeGrade& AArticle) override;
};

} // namespace vsm
