#pragma once
// The verifier of homework: homework dated outside the school year.

#include "exchange/consistency/VerificationArticleAmb.h"

namespace vsm {

class TVerificateurTravailDansAnneeScolaire : public TVerificationArticleAmb {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
    IPtr<IErreur> Corriger(uint32_t ANumero, IOptionsVerification* AOptions) override;
};

class TVerificateurTravailAFaire_Base : public TVerificateurTable {
public:
    using TVerificateurTable::TVerificateurTable;
};

class TVerificateurTravailAFaire : public TVerificateurTravailAFaire_Base {
public:
    using TVerificateurTravailAFaire_Base::TVerificateurTravailAFaire_Base;
    void AjouterVerificateurs() override;

    static void VerifierTravauxAFaireHorsAnnee(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere);
};

} // namespace vsm
