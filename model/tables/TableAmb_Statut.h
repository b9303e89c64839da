#pragma once
// The statuses of teachers (definitive, provisional ...). The two built-in
// statuses are known by their origin, and every status of a built-in origin is
// kept from change, whoever created it.

#include "model/tables/decl/ReferencesProfesseur.h"

namespace vsm {

class TXiStatut : public TXiStatut_Base {
public:
    using TXiStatut_Base::TXiStatut_Base;

    // The built-in status of that origin; 0 for a user origin or when it is missing.
    uint32_t GetNumeroParOrigine(TypeOrigineCreationStatutProfesseur AOrigine);
    // The status a new teacher receives.
    uint32_t GetNumeroStatutDefinitif() { return GetNumeroParOrigine(OCST_Pre_Definitif); }

    // False for an existing status of a built-in origin; True otherwise, also for a missing number.
    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override { return EstModifiable(ANumero); }

    void InitialiserArticleVide(TypeStatut& AArticle) override;

protected:
    // The built-in statuses alone, once each.
    TypeModeIndexation DeclIndexOrigineCreation(const TypeStatut& AArticle) override;
};

} // namespace vsm
