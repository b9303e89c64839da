#pragma once
// The verifier of logins: every login is referenced by exactly one person,
// its enumerated fields are in range and its connection kind matches the
// table of the person that references it.

#include "exchange/consistency/VerificationArticleAmb.h"

#include <vector>

namespace vsm {

// The people who refer to the login, by table (the login table left out).
struct TypeReferencantsAuthentifiant {
    TXiClientServeur_* Table;
    std::vector<uint32_t> Numeros;
};
std::vector<TypeReferencantsAuthentifiant> ReferencantsAuthentifiant(TBaseXiAmb& ABase, uint32_t AAuthentifiant);

// A login nobody refers to is deleted; one shared by several people is reported.
class TVerificateurUnSeulReferencementDeAuthentifiant : public TVerificationArticleAmb {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
    IPtr<IErreur> Corriger(uint32_t ANumero, IOptionsVerification* AOptions) override;

    uint32_t FNbreReferencants = 0;
};

// Kinds in range and a password change date not beyond reason.
class TVerificateurCoherenceAuthentifiant : public TVerificationArticleAmbCorrectionModification {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
    void CorrigerArticle(void* AArticle) override;
};

// The connection kind of a login used by one person is that of the person's table.
class TVerificateurTestCoherenceGenreConnexionDeAuthentifiant : public TVerificationArticleAmbCorrectionModification {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
    void CorrigerArticle(void* AArticle) override;

    uint8_t FGenreConnexionValid = 0;
};

class TVerificateurAuthentifiant_Base : public TVerificateurTable {
public:
    using TVerificateurTable::TVerificateurTable;
};

class TVerificateurAuthentifiant : public TVerificateurAuthentifiant_Base {
public:
    using TVerificateurAuthentifiant_Base::TVerificateurAuthentifiant_Base;
    void AjouterVerificateurs() override;

    // Deletes the logins nobody refers to; the report, if any, goes under AErreurMere.
    static void VerifierLesReferencementsDesAuthentifiants(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere);
};

} // namespace vsm
