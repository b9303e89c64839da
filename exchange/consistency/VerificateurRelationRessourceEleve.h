#pragma once
// The verifier of student memberships (a student in a class or a class part
// over a span of days): the kind of resource, the class of a class part, GAEV
// sister parts, inverted dates, the school year, the student's presence in the
// school and the dummy resources.

#include "exchange/consistency/VerificationArticleAmb.h"

namespace vsm {

enum TypeErreurDebordementDate : uint8_t { TEDD_DateDebut, TEDD_DateFin };
// The bounds of a membership found wrong.
struct TypeEnsembleErreurDebordementDate {
    bool DateDebut = false;
    bool DateFin = false;
    bool Contient(TypeErreurDebordementDate AErreur) const { return AErreur == TEDD_DateDebut ? DateDebut : DateFin; }
    void Inclure(TypeErreurDebordementDate AErreur) { (AErreur == TEDD_DateDebut ? DateDebut : DateFin) = true; }
    bool EstVide() const { return !DateDebut && !DateFin; }
    void Vider() { DateDebut = DateFin = false; }
};

// Only class and class-part memberships are kept.
class TVerificateurGenreRessourceDeRelationRessourceEleve : public TVerificationArticleAmbCorrectionSuppression {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
};

// Over its span, a class-part membership's student is in exactly one class,
// the class the class part belongs to.
class TVerificateurParenteRessourceDeRelationRessourceEleve : public TVerificationArticleAmbCorrectionSuppression {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
};

// A student in a GAEV part is in none of its sister parts at the same time;
// reported only.
class TVerificateurPresenceSimultanneeEleveDansPartiesGAEVSoeurs : public TVerificationArticleAmb {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
    IPtr<IErreur> Corriger(uint32_t ANumero, IOptionsVerification* AOptions) override;
};

// A membership does not start after it ends; reported only.
class TVerificateurCoherenceDateRelationRessource : public TVerificationArticleAmb {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
    IPtr<IErreur> Corriger(uint32_t ANumero, IOptionsVerification* AOptions) override;
};

// Both days of a membership lie in the school year; a bound outside is brought
// into it.
class TVerificateurDatesDeRelationDansAnneesScolaire : public TVerificationArticleAmbCorrectionModification {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
    void CorrigerArticle(void* AArticle) override;

    TypeEnsembleErreurDebordementDate FErreurs;
};

// Both days of a membership lie within the student's presence in the school;
// a bound outside is moved to the entry or the leaving date.
class TVerificateurDatesDeRelationCoherencePresenceEtab : public TVerificationArticleAmbCorrectionModification {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
    void CorrigerArticle(void* AArticle) override;

    TypeEnsembleErreurDebordementDate FErreurs;
};

// A membership of the dummy class, group or class part is deleted.
class TVerificateurAucuneRessourceBidon : public TVerificationArticleAmbCorrectionSuppression {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
};

// A membership that does not meet the school year at all is deleted.
class TVerificateurRelationDansAnneesScolaire : public TVerificationArticleAmbCorrectionSuppression {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
};

class TVerificateurRelationRessourceEleve_Base : public TVerificateurTable {
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};

class TVerificateurRelationRessourceEleve : public TVerificateurRelationRessourceEleve_Base {
public:
    using TVerificateurRelationRessourceEleve_Base::TVerificateurRelationRessourceEleve_Base;
    void AjouterVerificateurs() override;

    // Each runs one check over every membership; the report, if any, goes
    // under AErreurMere.
    static void VerifierBornesDeRelationRessourceEleve(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere);
    static void VerifierBornesDeRelationRessourceElevePresenceEtab(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere);
    static void VerifierAucuneRelationRessourceAvecRessourceBidon(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere);
    static void VerifierRelationRessourceEleveDansAnneeScolaire(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere);
};

} // namespace vsm
