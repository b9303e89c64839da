#pragma once
// The verifier of groups: names without surrounding blanks and unique once
// trimmed, and the grading kind that the group's classes give it.

#include "exchange/consistency/VerificationArticleAmb.h"

namespace vsm {

// A name with blanks at either end takes its trimmed form, followed by "_1",
// "_2"... when another group already bears it; the group is deleted when the
// rename did not cure it.
class TVerificateurClesUniquesNomSansTrimDeGroupe : public TVerificationArticleAmb {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
    IPtr<IErreur> Corriger(uint32_t ANumero, IOptionsVerification* AOptions) override;

protected:
    // NomTEV or NomKORVANE.
    explicit TVerificateurClesUniquesNomSansTrimDeGroupe(bool ANomTEV) : FNomTEV(ANomTEV) {}

private:
    bool FNomTEV;
};

class TVerificateurClesUniquesNomTEVSansTrimDeGroupe : public TVerificateurClesUniquesNomSansTrimDeGroupe {
public:
    TVerificateurClesUniquesNomTEVSansTrimDeGroupe() : TVerificateurClesUniquesNomSansTrimDeGroupe(true) {}
};

class TVerificateurClesUniquesNomKORVANESansTrimDeGroupe : public TVerificateurClesUniquesNomSansTrimDeGroupe {
public:
    TVerificateurClesUniquesNomKORVANESansTrimDeGroupe() : TVerificateurClesUniquesNomSansTrimDeGroupe(false) {}
};

// A group with component classes has the grading kind computed from them.
class TVerificateurGenreNotationCalculeeDeGroupe : public TVerificationArticleAmb {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
    IPtr<IErreur> Corriger(uint32_t ANumero, IOptionsVerification* AOptions) override;
};

class TVerificateurGroupe_Base : public TVerificateurTable {
public:
    using TVerificateurTable::TVerificateurTable;
    // Missing level, contract and GEP group are cleared.
    void AjouterVerificateurs() override;
};

class TVerificateurGroupe : public TVerificateurGroupe_Base {
public:
    using TVerificateurGroupe_Base::TVerificateurGroupe_Base;
    void AjouterVerificateurs() override;

    // Gives every group the grading kind of its classes; the report, if any,
    // goes under AErreurMere ("RÉSUMÉ CORRECTIONS" when it was empty).
    static void VerifierGenreNotationCalculee(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere);
};

} // namespace vsm
