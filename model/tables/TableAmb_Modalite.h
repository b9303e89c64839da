#pragma once
// The teaching modalities of courses, each optionally bound to a modality of
// the ministry import. The table keeps the numbers of its two built-in
// modalities, the empty one and the general-course one (code "CG"), which new
// courses take; they follow the table's transactions and can be neither
// modified nor deleted.

#include "model/tables/NumerosConserves.h"
#include "model/tables/decl/Modalites.h"

namespace vsm {

class TXiModalite : public TXiAvecNumerosConserves<TXiModalite_Base, 2> {
public:
    using TXiAvecNumerosConserves::TXiAvecNumerosConserves;

    // The modality of a built-in origin; 0 for OCMod_Utilisateur, whose
    // modalities are not indexed, and when none.
    uint32_t GetNumeroParOrigineCreation(TypeOrigineCreationModalite AOrigine);
    // The modalities bound to that ministry modality (0: the unbound ones), in index order.
    TCardinalDynArray GetNumerosParNumeroModaliteGEP(uint32_t ANumeroModaliteGEP);
    // By code, case ignored; 0 when none.
    uint32_t GetNumeroParCode(const QString& ACode);

    // The built-in modalities, 0 while none is recorded.
    uint32_t NumeroModaliteVide() const { return NumeroConserve(0); }
    void SetNumeroModaliteVide(uint32_t ANumero) { SetNumeroConserve(0, ANumero); }
    uint32_t NumeroModaliteCoursGeneral() const { return NumeroConserve(1); }
    void SetNumeroModaliteCoursGeneral(uint32_t ANumero) { SetNumeroConserve(1, ANumero); }

    bool EstModifiable(uint32_t ANumero) override { return !EstNumeroConserve(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return !EstNumeroConserve(ANumero); }

protected:
    // Bound to no ministry modality.
    void InitialiserArticleVide(TypeModalite& AArticle) override;
    // Each built-in origin at most once; the user's modalities are left out.
    TypeModeIndexation DeclIndexOrigineCreation(const TypeModalite& AArticle) override;
};

} // namespace vsm
