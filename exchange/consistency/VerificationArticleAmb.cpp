#include "exchange/consistency/VerificationArticleAmb.h"

#include "core/containers/I_TransactionBase.h"
#include "core/journal/DebugLogger.h"
#include "store/xi/XiClientServeur.h"

namespace vsm {

void TVerificationArticleAmb::Init(TBaseXi* ABase, TXiClientServeur_* ATable) {
    TVerificationArticle::Init(ABase, ATable);
    FBaseAmb = dynamic_cast<TBaseXiAmb*>(ABase);
}

void TVerificationArticleAmb::Arreter(IOptionsVerification* AOptions) {
    if (AOptions)
        AOptions->SetArretDemande(true);
}

void TVerificationArticleAmb::ReTester(IOptionsVerification* AOptions) {
    if (TOptionsVerificationArticle* options = OptionsArticle(AOptions))
        options->ContinuerCorrection = true;
}

bool TVerificationArticleAmb::CorrectionsEpuisees(IOptionsVerification* AOptions) {
    TOptionsVerificationArticle* options = OptionsArticle(AOptions);
    if (!options || options->NombreCorrections <= NombreMaxCorrections)
        return false;
    Arreter(AOptions);
    return true;
}

IPtr<IErreur> TVerificationArticleAmbCorrectionSuppression::Corriger(uint32_t ANumero, IOptionsVerification* AOptions) {
    Arreter(AOptions);
    return SuppressionArticle(ANumero);
}

IPtr<IErreur> TVerificationArticleAmbCorrectionModificationAvecNumero::Corriger(uint32_t ANumero,
                                                                                IOptionsVerification* AOptions) {
    TOptionsVerificationArticle* options = OptionsArticle(AOptions);
    if (options && options->NombreCorrections == 1 && FXiObj->ExisteArticle(ANumero)) {
        TContenuTemporaire copie(FXiObj, false);
        FXiObj->CopierContenu(copie.Contenu(), FXiObj->ContenuParNumero(ANumero));
        if (CorrigerArticleAvecNumero(copie.Contenu(), ANumero)) {
            IPtr<IErreur> erreur = ModificationArticle(ANumero, copie.Contenu());
            ReTester(AOptions);
            return erreur;
        }
    }
    Arreter(AOptions);
    return SuppressionArticle(ANumero);
}

bool TVerificationArticleAmbCorrectionModification::CorrigerArticleAvecNumero(void* AArticle, uint32_t) {
    CorrigerArticle(AArticle);
    return true;
}

TTransactionCorrection::TTransactionCorrection(TBaseXi* ABase) {
    if (ABase && ABase->ProprietaireTransactions())
        FTransaction = ABase->CreerTransaction(false);
}

TTransactionCorrection::~TTransactionCorrection() {
    if (!FTransaction)
        return;
    try {
        FTransaction->Annuler();
    } catch (const std::exception& e) {
        DebugLogger().logln(QStringLiteral("Annulation d'une correction impossible : ") + QString::fromUtf8(e.what()));
    }
}

void TTransactionCorrection::Valider() {
    if (!FTransaction)
        return;
    IPtr<ITransactionBase> transaction = std::move(FTransaction);
    transaction->Valider();
}

} // namespace vsm
