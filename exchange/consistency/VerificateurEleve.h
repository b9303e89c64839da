#pragma once
// The verifier of students: names without surrounding blanks, a known GEP
// division, one class at a time, and a leaving date in line with the last
// class membership.

#include "core/containers/DynArray.h"
#include "exchange/consistency/VerificationArticleAmb.h"

namespace vsm {

// Name and first name equal their trimmed forms; the correction trims them,
// adding "_<n>" when the trimmed key is taken, and deletes the student when
// that did not cure it.
class TVerificateurNomPrenomEleveSansTrim : public TVerificationArticleAmb {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
    IPtr<IErreur> Corriger(uint32_t ANumero, IOptionsVerification* AOptions) override;
};

// A GEP division name that names no GEP division is emptied.
class TVerificateurDivisionGEPDEleve : public TVerificationArticleAmbCorrectionModification {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
    void CorrigerArticle(void* AArticle) override;
};

// Consecutive class memberships (by end date) do not overlap; the correction
// keeps the shorter ones whole and cuts the days they cover out of the longer.
class TVerificateurClasseDEleve : public TVerificationArticleAmb {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
    IPtr<IErreur> Corriger(uint32_t ANumero, IOptionsVerification* AOptions) override;

    // The overlapping memberships found by the last Tester, ascending.
    TCardinalDynArray FTableauRelations;
};

// The same test; the correction only removes one-day memberships.
class TVerificateurClasseDElevePourPatch : public TVerificateurClasseDEleve {
public:
    IPtr<IErreur> Corriger(uint32_t ANumero, IOptionsVerification* AOptions) override;
};

// A leaving date is not before the end of the last class membership of the year.
class TVerificateurDateSortieEtabDEleve : public TVerificationArticleAmb {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
    IPtr<IErreur> Corriger(uint32_t ANumero, IOptionsVerification* AOptions) override;
};

// A login field naming no login: the student is to get a fresh login of the
// field's kind.
class TCorrecteurAuthentifiantDEleve : public TCorrecteurArticle {
public:
    using TCorrecteurArticle::TCorrecteurArticle;
    void CorrigerArticle(uint32_t ANumero, IPtr<IErreur>& AErreur) override;
};

class TVerificateurEleve_Base : public TVerificateurTable {
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};

class TVerificateurEleve : public TVerificateurEleve_Base {
public:
    using TVerificateurEleve_Base::TVerificateurEleve_Base;
    void AjouterVerificateurs() override;

    // Removes the one-day class memberships that overlap another; the report,
    // if any, goes under AErreurMere.
    static void VerifierPresenceJournaliereEleveDansPlusieursClasses(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere);
};

} // namespace vsm
