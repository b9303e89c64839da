#pragma once
// The verifier of guardians: an SMS consent that is neither yes nor no, unique
// keys with surrounding blanks, logins that name nothing, and CAS logins kept
// by guardians without any student.

#include "exchange/consistency/VerificationArticleAmb.h"

namespace vsm {

class TCorrecteurAuthentifiantDeResponsable;
class TCorrecteurAuthentifiantENTDeResponsable;

enum TypeErreurAuthentifiant : uint8_t { TEA_Authentifiant, TEA_AuthentifiantENT };

// The stored consent byte of the guardian's contact record is 0 or 1.
class TVerificateurSMSAutorise : public TVerificationArticleAmb {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
    IPtr<IErreur> Corriger(uint32_t ANumero, IOptionsVerification* AOptions) override;
};

// Name, first names and first address line equal their trimmed forms.
class TVerificateurClesUniquesDeResponsableSansTrim : public TVerificationArticleAmb {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
    IPtr<IErreur> Corriger(uint32_t ANumero, IOptionsVerification* AOptions) override;
};

// The own and ENT login fields name live logins.
class TVerificateurAuthentifiantDeResponsable : public TVerificationArticleAmb {
public:
    TVerificateurAuthentifiantDeResponsable();
    ~TVerificateurAuthentifiantDeResponsable() override;
    void Init(TBaseXi* ABase, TXiClientServeur_* ATable) override;
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
    IPtr<IErreur> Corriger(uint32_t ANumero, IOptionsVerification* AOptions) override;

    bool FErreurAuthentifiant[2] = {false, false};
    IPtr<ICorrecteurArticle> FCorrecteurAuth;
    IPtr<ICorrecteurArticle> FCorrecteurAuthENT;
};

// A guardian without any student keeps no CAS login.
class TVerificateurAuthCASDeResponsableNonUtilise : public TVerificationArticleAmb {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
    IPtr<IErreur> Corriger(uint32_t ANumero, IOptionsVerification* AOptions) override;
};

// The guardian is to get a new default login (own, or ENT).
class TCorrecteurAuthentifiantDeResponsable : public TCorrecteurArticle {
public:
    TCorrecteurAuthentifiantDeResponsable() : TCorrecteurArticle(QStringLiteral("NumeroAuthentifiant")) {}
    void CorrigerArticle(uint32_t ANumero, IPtr<IErreur>& AErreur) override;
};

class TCorrecteurAuthentifiantENTDeResponsable : public TCorrecteurArticle {
public:
    TCorrecteurAuthentifiantENTDeResponsable() : TCorrecteurArticle(QStringLiteral("NumeroAuthentifiantENT")) {}
    void CorrigerArticle(uint32_t ANumero, IPtr<IErreur>& AErreur) override;
};

class TVerificateurResponsable_Base : public TVerificateurTable {
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};

class TVerificateurResponsable : public TVerificateurResponsable_Base {
public:
    using TVerificateurResponsable_Base::TVerificateurResponsable_Base;
    void AjouterVerificateurs() override;

    static void VerifierAuthentifiantsDesResponsables(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere);
    static void VerifierAuthentifiantCASDesResponsablesNonUtilises(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere);
};

} // namespace vsm
