#pragma once
// The verifier of the links between assessments and teaching services: a link
// agrees with its assessment's service, its grading periods are active for
// its service, and no assessment stays on a subject service that is split
// into sub-services (it moves to one of them).

#include "exchange/consistency/VerificationArticleAmb.h"

namespace vsm {

// The link's service is neither the assessment's service nor the share of it;
// when every graded student is in the link's service, the assessment moves
// there instead. An inconsistent link is deleted.
class TVerificateurServiceRelationDevoirService : public TVerificationArticleAmbCorrectionSuppression {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
};

// The period relations of the link's service for its principal and secondary
// periods exist and are active; the correction creates or activates them.
class TVerificateurPeriodeNotationDeRelation : public TVerificationArticleAmb {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
    IPtr<IErreur> Corriger(uint32_t ANumero, IOptionsVerification* AOptions) override;
};

// The link's subject service has sub-services in the link's principal period;
// the correction moves the assessment to a sub-service and destroys the link.
class TVerificateurServicePossedantSousServices : public TVerificationArticleAmb {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
    IPtr<IErreur> Corriger(uint32_t ANumero, IOptionsVerification* AOptions) override;
};

// A principal period naming no period becomes the link's secondary period,
// else the first grading period of the link's service.
class TCorrecteurPeriodePrimaireDeRelationDevoirService : public TCorrecteurArticle {
public:
    TCorrecteurPeriodePrimaireDeRelationDevoirService()
        : TCorrecteurArticle(QStringLiteral("NumeroPeriodeNotationPrincipale")) {}
    void CorrigerArticle(uint32_t ANumero, IPtr<IErreur>& AErreur) override;
};

class TVerificateurRelationDevoirService_Base : public TVerificateurTable {
public:
    using TVerificateurTable::TVerificateurTable;
    // A missing assessment or service deletes the link; a missing principal
    // period is replaced; a missing secondary period is cleared.
    void AjouterVerificateurs() override;
};

class TVerificateurRelationDevoirService : public TVerificateurRelationDevoirService_Base {
public:
    using TVerificateurRelationDevoirService_Base::TVerificateurRelationDevoirService_Base;
    void AjouterVerificateurs() override;

    // Moves the assessments off the subject services split into sub-services;
    // the report, if any, goes under AErreurMere.
    static void VerifierCoeherenceServiceDeRelation(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere);
};

} // namespace vsm
