#pragma once
// The verifier of assessments: an assessment is linked to every service it is
// given in (each part service of a group service, or its own class service),
// and its service exists. A missing link is created with the default period
// of the class's grading kind; an assessment whose service is gone moves to a
// linked service whose students it grades, or is deleted.

#include "exchange/consistency/VerificationArticleAmb.h"

#include <vector>

namespace vsm {

// Links missing between the assessment and the services that must carry it.
class TVerificateurRelationsDevoirServiceDeDevoir : public TVerificationArticleAmb {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
    IPtr<IErreur> Corriger(uint32_t ANumero, IOptionsVerification* AOptions) override;

    // The services found without a link by the last Tester.
    std::vector<uint32_t> FListeServicesSansRelationsDevoirService;
};

// The assessment's service no longer exists.
class TVerificateurServiceDeDevoir : public TVerificationArticleAmb {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
    IPtr<IErreur> Corriger(uint32_t ANumero, IOptionsVerification* AOptions) override;
};

class TVerificateurDevoir_Base : public TVerificateurTable {
public:
    using TVerificateurTable::TVerificateurTable;
    // An assessment whose service is missing is deleted.
    void AjouterVerificateurs() override;
};

class TVerificateurDevoir : public TVerificateurDevoir_Base {
public:
    using TVerificateurDevoir_Base::TVerificateurDevoir_Base;
    void AjouterVerificateurs() override;

    // Each runs its one check over every assessment; the report, if any, goes
    // under AErreurMere ("RÉSUMÉ CORRECTIONS" when it was empty).
    static void VerifierRelationDevoirServiceDeDevoir(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere);
    static void VerifierServiceDeDevoir(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere);
};

} // namespace vsm
