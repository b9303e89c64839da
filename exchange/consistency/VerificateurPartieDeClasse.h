#pragma once
// The verifier of class parts: a named part belongs to a real class, the class
// of its partition, its generation settings are coherent, and a part
// generated for the timetable exchange has students.

#include "exchange/consistency/VerificationArticleAmb.h"

namespace vsm {

// A named part on the dummy class is deleted.
class TVerificateurClasseParDefautDePartieDeClasse : public TVerificationArticleAmbCorrectionSuppression {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
};

// A class part takes its partition's class.
class TVerificateurClasseDePartitionDePartieDeClasse : public TVerificationArticleAmbCorrectionModification {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
    void CorrigerArticle(void* AArticle) override;
};

// A generation value that does not fit its kind resets the class part to no generation.
class TVerificateurGenerationAutomatiqueDePartieDeClasse : public TVerificationArticleAmbCorrectionModification {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
    void CorrigerArticle(void* AArticle) override;
};

// A part generated for the timetable exchange without any student is deleted.
class TVerificateurPartiesKv : public TVerificationArticleAmb {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override;
    IPtr<IErreur> Corriger(uint32_t ANumero, IOptionsVerification* AOptions) override;
};

// A generation value naming no subject resets the class part to no generation.
class TCorrecteurValeurGenerationDePartieDeClasse : public TCorrecteurArticle {
public:
    TCorrecteurValeurGenerationDePartieDeClasse() : TCorrecteurArticle(QStringLiteral("ValeurGeneration")) {}
    void CorrigerArticle(uint32_t ANumero, IPtr<IErreur>& AErreur) override;
};

class TVerificateurPartieDeClasse_Base : public TVerificateurTable {
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};

class TVerificateurPartieDeClasse : public TVerificateurPartieDeClasse_Base {
public:
    using TVerificateurPartieDeClasse_Base::TVerificateurPartieDeClasse_Base;
    void AjouterVerificateurs() override;

    // Deletes the class parts generated for the timetable exchange that have no
    // student; the report, if any, goes under AErreurMere.
    static void VerifierPartiesGenereesPourKv(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere);
};

} // namespace vsm
