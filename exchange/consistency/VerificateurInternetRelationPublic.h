#pragma once
// The verifiers of the audiences of the items published on the school's web
// space: an audience record whose item or member is gone is deleted.

#include "exchange/consistency/VerificationArticleAmb.h"

namespace vsm {

// The news item of the audience record is live.
class TVerificateurInternetActualiteDInternetRelationActualitePublic_
    : public TVerificationArticleAmbCorrectionSuppression {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
};

// The member of the audience record is live, whatever its kind.
class TVerificateurPublicDInternetRelationActualitePublic_ : public TVerificationArticleAmbCorrectionSuppression {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
};

// The event of the audience record is live.
class TVerificateurInternetEvenementDInternetRelationEvenementPublic_
    : public TVerificationArticleAmbCorrectionSuppression {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
};

// The member of the audience record is live; only classes, groups, teachers,
// inspectors and staff members are tested.
class TVerificateurPublicDInternetRelationEvenementPublic_ : public TVerificationArticleAmbCorrectionSuppression {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
};

class TVerificateurInternetRelationActualitePublic_Base : public TVerificateurTable {
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};

class TVerificateurInternetRelationActualitePublic : public TVerificateurInternetRelationActualitePublic_Base {
public:
    using TVerificateurInternetRelationActualitePublic_Base::TVerificateurInternetRelationActualitePublic_Base;
    // Runs the item check, then the member check, in one run.
    static void SupprimerArticlesFantomes(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere);
};

class TVerificateurInternetRelationEvenementPublic_Base : public TVerificateurTable {
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};

class TVerificateurInternetRelationEvenementPublic : public TVerificateurInternetRelationEvenementPublic_Base {
public:
    using TVerificateurInternetRelationEvenementPublic_Base::TVerificateurInternetRelationEvenementPublic_Base;
    static void SupprimerArticlesFantomes(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere);
};

} // namespace vsm
