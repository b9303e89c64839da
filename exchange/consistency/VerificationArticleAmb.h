#pragma once
// Article checks bound to a school base, with the three ways they correct:
// by their own Corriger, by deleting the article, or by rewriting a copy of
// it once (and deleting it when the rewrite did not cure it). A correction
// steers the test-and-correct loop through its options: leaving the re-test
// flag set tests the article again at once, the stop flag ends the article.

#include "model/base/BaseXiAmb.h"
#include "store/verification/VerificateurTable.h"

namespace vsm {

class TVerificationArticleAmb : public TVerificationArticle {
public:
    void Init(TBaseXi* ABase, TXiClientServeur_* ATable) override;
    // The school base the check runs on.
    TBaseXiAmb* BaseAmb() const { return FBaseAmb; }

    // A correction that repairs in place and asks for a re-test gives up after
    // this many attempts on one article, so that a repair that never cures
    // cannot loop.
    static constexpr int32_t NombreMaxCorrections = 3;

protected:
    static TOptionsVerificationArticle* OptionsArticle(IOptionsVerification* AOptions) {
        return TOptionsVerificationArticle::De(AOptions);
    }
    // Ends the article: no re-test, no further check on it.
    static void Arreter(IOptionsVerification* AOptions);
    // The article is tested again after the correction.
    static void ReTester(IOptionsVerification* AOptions);
    // True, and the article ended, when the repairs in place have been tried
    // NombreMaxCorrections times already.
    static bool CorrectionsEpuisees(IOptionsVerification* AOptions);

    TBaseXiAmb* FBaseAmb = nullptr;
};

// Deletes the article: "Suppression article effectuée" or "Suppression
// article impossible (<reason>)"; the article is ended.
class TVerificationArticleAmbCorrectionSuppression : public TVerificationArticleAmb {
public:
    IPtr<IErreur> Corriger(uint32_t ANumero, IOptionsVerification* AOptions) override;
};

// Rewrites a copy of the article when the check's CorrigerArticleAvecNumero
// agrees, on the first correction only, and tests it again; otherwise deletes it.
class TVerificationArticleAmbCorrectionModificationAvecNumero : public TVerificationArticleAmb {
public:
    IPtr<IErreur> Corriger(uint32_t ANumero, IOptionsVerification* AOptions) override;
    // Changes the copy of article ANumero; true when the copy is to be written.
    virtual bool CorrigerArticleAvecNumero(void* AArticle, uint32_t ANumero) = 0;
};

class TVerificationArticleAmbCorrectionModification : public TVerificationArticleAmbCorrectionModificationAvecNumero {
public:
    bool CorrigerArticleAvecNumero(void* AArticle, uint32_t ANumero) override;
    virtual void CorrigerArticle(void* AArticle) = 0;
};

// The changes of one correction form one transaction of the base when the
// base has transactions: cancelled unless Valider is called.
class TTransactionCorrection {
public:
    explicit TTransactionCorrection(TBaseXi* ABase);
    ~TTransactionCorrection();
    TTransactionCorrection(const TTransactionCorrection&) = delete;
    TTransactionCorrection& operator=(const TTransactionCorrection&) = delete;
    void Valider();

private:
    IPtr<ITransactionBase> FTransaction;
};

} // namespace vsm
