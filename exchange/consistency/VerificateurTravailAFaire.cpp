#include "exchange/consistency/VerificateurTravailAFaire.h"

#include "exchange/consistency/ServicesVerification.h"
#include "model/settings/ParametresAnnee.h"
#include "model/tables/TableAmb_TravailAFaire.h"

namespace vsm {

IPtr<IErreur> TVerificateurTravailDansAnneeScolaire::Tester(uint32_t ANumero, IOptionsVerification*) {
    const TypeTravailAFaire* t = FBaseAmb->Xi<TXiTravailAFaire>().Contenu(ANumero);
    if (!t || FBaseAmb->ParametresAnnee().EstDansAnneeScolaire(t->Date))
        return nullptr;
    return GenerationErreurStandard(QStringLiteral("Le Travail à faire est hors année scolaire"), ANumero);
}

IPtr<IErreur> TVerificateurTravailDansAnneeScolaire::Corriger(uint32_t, IOptionsVerification* AOptions) {
    // Deleting homework with its attached external file waits for the
    // homework service: the store's deletion would leave the file behind.
    // Until then the finding is only reported.
    Arreter(AOptions);
    return nullptr;
}

void TVerificateurTravailAFaire::AjouterVerificateurs() {
    TVerificateurTravailAFaire_Base::AjouterVerificateurs();
    AjouterVerificationArticle(std::make_unique<TVerificateurTravailDansAnneeScolaire>());
}

void TVerificateurTravailAFaire::VerifierTravauxAFaireHorsAnnee(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere) {
    TVerificationsUnitaires verifications;
    verifications.push_back(std::make_unique<TVerificateurTravailDansAnneeScolaire>());
    CorrigerUnitaireSansException<TVerificateurTravailAFaire>(ABase, ABase ? &ABase->Xi<TXiTravailAFaire>() : nullptr,
                                                              AErreurMere, std::move(verifications));
}

} // namespace vsm
