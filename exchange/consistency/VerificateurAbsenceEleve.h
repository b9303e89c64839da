#pragma once
// The verifier of student absences: every absence has its base follow-up
// entry, no two absences of one student overlap, and an absence lies within
// the school year. Overlapping absences are merged into the first one; an
// absence outside the year is deleted.

#include "core/containers/EnsembleCardinal.h"
#include "exchange/consistency/VerificationArticleAmb.h"

#include <map>
#include <utility>

namespace vsm {

class TXiAbsenceEleve;

// Deletes a student absence with its follow-up entries, all or nothing; raises
// when the absence cannot go (another record still points to it).
void SupprimerAbsenceEleve(TBaseXiAmb& ABase, uint32_t ANumero);

// The absence has a follow-up entry of kind absence without sending medium;
// the correction creates it.
class TVerificateurSuivisDAbsenceEleve : public TVerificationArticleAmb {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
    IPtr<IErreur> Corriger(uint32_t ANumero, IOptionsVerification* AOptions) override;
};

// Another absence of the student starts before the absence has ended; the
// correction extends the absence to the latest end and deletes the others.
class TVerificateurChevauchementAbsenceEleve : public TVerificationArticleAmb {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
    IPtr<IErreur> Corriger(uint32_t ANumero, IOptionsVerification* AOptions) override;

    // The absences merged while testing the current absence.
    TypeEnsembleCardinal FEnsembleAbsences;
    // Per absence found overlapped: the end it takes and the absences it absorbs.
    std::map<uint32_t, std::pair<uint32_t, TypeEnsembleCardinal>> FDictionnairePlaceFinAbsencesParAbsence;
};

// The absence starts and (unless open) ends within the school year; the
// correction deletes it.
class TVerificateurBornesAbsenceEleve : public TVerificationArticleAmb {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
    IPtr<IErreur> Corriger(uint32_t ANumero, IOptionsVerification* AOptions) override;
};

class TVerificateurAbsenceEleve_Base : public TVerificateurTable {
public:
    using TVerificateurTable::TVerificateurTable;
    // The reference correctors: a missing student deletes the absence, the
    // other missing references are cleared.
    void AjouterVerificateurs() override;
};

class TVerificateurAbsenceEleve : public TVerificateurAbsenceEleve_Base {
public:
    using TVerificateurAbsenceEleve_Base::TVerificateurAbsenceEleve_Base;
    void AjouterVerificateurs() override;

    // Merges the overlapping absences of every student of the base; the report,
    // if any, goes under AErreurMere ("RÉSUMÉ CORRECTIONS" when it was empty).
    static void VerifierChevauchementAbsence(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere);
};

} // namespace vsm
