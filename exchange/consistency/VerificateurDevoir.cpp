#include "exchange/consistency/VerificateurDevoir.h"

#include "core/journal/DebugLogger.h"
#include "exchange/consistency/ServicesVerification.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Devoir.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_RelationDevoirService.h"
#include "model/tables/TableAmb_Service.h"
#include "platform/rtl/Format.h"
#include "services/grades/IServiceDevoir.h"
#include "services/grades/IServiceRelationDevoirService.h"

namespace vsm {

namespace {

void Tracer(const QString& AContexte, const Exception& AException) {
    DebugLogger().logln(AContexte + QStringLiteral(" : ") + AException.Message());
}

} // namespace

// ---- Links of the assessment ------------------------------------------------------------

IPtr<IErreur> TVerificateurRelationsDevoirServiceDeDevoir::Tester(uint32_t ANumero, IOptionsVerification*) {
    FListeServicesSansRelationsDevoirService.clear();
    const TypeDevoir* devoir = FBaseAmb->Xi<TXiDevoir>().Contenu(ANumero);
    if (!devoir)
        return nullptr;
    const TXiService& services = FBaseAmb->Xi<TXiService>();
    const TXiRelationDevoirService& liens = FBaseAmb->Xi<TXiRelationDevoirService>();
    TCardinalDynArray attendus;
    if (services.EstSansClasse(devoir->NumeroService))
        services.GetNumerosServicesParties(devoir->NumeroService, attendus);
    else
        attendus = TCardinalDynArray{devoir->NumeroService};
    for (uint32_t service : attendus)
        if (service != 0 && liens.ChercherParDevoirEtService(ANumero, service) == 0)
            FListeServicesSansRelationsDevoirService.push_back(service);
    if (FListeServicesSansRelationsDevoirService.empty())
        return nullptr;
    return GenerationErreurStandard(Format(QStringLiteral("%d RelationsDevoirService manquantes"),
                                           {int64_t(FListeServicesSansRelationsDevoirService.size())}),
                                    ANumero);
}

IPtr<IErreur> TVerificateurRelationsDevoirServiceDeDevoir::Corriger(uint32_t ANumero, IOptionsVerification* AOptions) {
    Arreter(AOptions);
    const TXiService& services = FBaseAmb->Xi<TXiService>();
    const TXiClasse& classes = FBaseAmb->Xi<TXiClasse>();
    const TXiPeriodeNotation& periodes = FBaseAmb->Xi<TXiPeriodeNotation>();
    int64_t crees = 0;
    int64_t echecs = 0;
    for (uint32_t numeroService : FListeServicesSansRelationsDevoirService) {
        const TypeService* service = services.Contenu(numeroService);
        const TypeClasse* classe = service ? classes.Contenu(service->NumeroClasse) : nullptr;
        if (!classe)
            continue;
        try {
            uint32_t lien = 0;
            ServiceDeBase<IServiceRelationDevoirService>(*FBaseAmb)->AffecterDevoirAuService(
                ANumero, numeroService, periodes.GetPremierePeriodeOfficielle(classe->GenreNotation), 0, lien);
            ++crees;
        } catch (const Exception& e) {
            Tracer(QStringLiteral("Création du lien du devoir %1 au service %2").arg(ANumero).arg(numeroService), e);
            ++echecs;
        }
    }
    QString message;
    if (crees > 0)
        message = Format(QStringLiteral("%d RelationDevoirService créée(s). "), {crees});
    if (echecs > 0)
        message += Format(QStringLiteral("%d RelationDevoirService non créées."), {echecs});
    return message.isEmpty() ? nullptr : GenerationErreurStandard(message, ANumero);
}

// ---- Service of the assessment -------------------------------------------------------------

IPtr<IErreur> TVerificateurServiceDeDevoir::Tester(uint32_t ANumero, IOptionsVerification*) {
    const TypeDevoir* devoir = FBaseAmb->Xi<TXiDevoir>().Contenu(ANumero);
    if (!devoir || FBaseAmb->Xi<TXiService>().ExisteArticle(devoir->NumeroService))
        return nullptr;
    return GenerationErreurStandard(QStringLiteral("Le service du devoir est inexistant."), ANumero);
}

IPtr<IErreur> TVerificateurServiceDeDevoir::Corriger(uint32_t ANumero, IOptionsVerification* AOptions) {
    Arreter(AOptions);
    const TXiService& services = FBaseAmb->Xi<TXiService>();
    const TXiRelationDevoirService& liens = FBaseAmb->Xi<TXiRelationDevoirService>();
    TCardinalDynArray numerosLiens;
    liens.ListerRelationsDeDevoir(ANumero, numerosLiens);
    try {
        IPtr<IServiceDevoir> serviceDevoir = ServiceDeBase<IServiceDevoir>(*FBaseAmb);
        for (uint32_t numeroLien : numerosLiens) {
            const TypeRelationDevoirService* lien = liens.Contenu(numeroLien);
            if (!lien)
                continue;
            const uint32_t numeroService = lien->NumeroService;
            const TypeService* service = services.Contenu(numeroService);
            if (!service)
                continue;
            if (service->NumeroGroupe != 0 && ServiceRacineExistant(*FBaseAmb, numeroService) == 0)
                continue;
            if (!ElevesNotesDansRessourceDuService(*FBaseAmb, ANumero, numeroService))
                continue;
            serviceDevoir->ModifierService(ANumero, numeroService);
            return GenerationErreurStandard(QStringLiteral("Le champs NumeroService a été corrigé pour le devoir"),
                                            ANumero);
        }
        serviceDevoir->Supprimer(ANumero);
        return GenerationErreurStandard(QStringLiteral("Suppression du devoir."), ANumero);
    } catch (const Exception& e) {
        Tracer(QStringLiteral("Correction du service du devoir %1").arg(ANumero), e);
        return GenerationErreurStandard(QStringLiteral("La correction du devoir n'a pas pu être faite."), ANumero);
    }
}

// ---- Verifier -----------------------------------------------------------------------------

void TVerificateurDevoir_Base::AjouterVerificateurs() {
    TVerificateurTable::AjouterVerificateurs();
    DeclarerCorrecteurReference(
        IPtr<ICorrecteurArticle>(vsm::Creer<TCorrecteurSuppression>(QStringLiteral("NumeroService"))));
}

void TVerificateurDevoir::AjouterVerificateurs() {
    TVerificateurDevoir_Base::AjouterVerificateurs();
    AjouterVerificationArticle(std::make_unique<TVerificateurRelationsDevoirServiceDeDevoir>());
}

void TVerificateurDevoir::VerifierRelationDevoirServiceDeDevoir(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere) {
    TVerificationsUnitaires verifications;
    verifications.push_back(std::make_unique<TVerificateurRelationsDevoirServiceDeDevoir>());
    CorrigerUnitaireSansException<TVerificateurDevoir>(ABase, ABase ? &ABase->Xi<TXiDevoir>() : nullptr, AErreurMere,
                                                       std::move(verifications));
}

void TVerificateurDevoir::VerifierServiceDeDevoir(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere) {
    TVerificationsUnitaires verifications;
    verifications.push_back(std::make_unique<TVerificateurServiceDeDevoir>());
    CorrigerUnitaireSansException<TVerificateurDevoir>(ABase, ABase ? &ABase->Xi<TXiDevoir>() : nullptr, AErreurMere,
                                                       std::move(verifications));
}

} // namespace vsm
