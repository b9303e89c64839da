#include "exchange/consistency/VerificateurRelationDevoirService.h"

#include "core/journal/DebugLogger.h"
#include "exchange/consistency/ServicesVerification.h"
#include "model/queries/Requetes_ServiceNotation.h"
#include "model/tables/TableAmb_Devoir.h"
#include "model/tables/TableAmb_RelationDevoirService.h"
#include "model/tables/TableAmb_RelationPeriodeNotationService.h"
#include "model/tables/TableAmb_Service.h"
#include "platform/rtl/Format.h"
#include "services/grades/IServiceDevoir.h"
#include "services/grades/IServiceRelationDevoirService.h"
#include "services/grades/IServiceRelationPeriodeNotationService.h"

namespace vsm {

namespace {

void Tracer(const QString& AContexte, const Exception& AException) {
    DebugLogger().logln(AContexte + QStringLiteral(" : ") + AException.Message());
}

// The service whose period relations a link's service uses: a part service
// uses its group service's.
uint32_t ServicePourPeriodes(const TXiService& AServices, uint32_t AService) {
    const uint32_t groupe = AServices.GetNumeroServiceDuGroupe(AService);
    return groupe != 0 ? groupe : AService;
}

} // namespace

// ---- Service of the link ---------------------------------------------------------------------

IPtr<IErreur> TVerificateurServiceRelationDevoirService::Tester(uint32_t ANumero, IOptionsVerification*) {
    const TypeRelationDevoirService* lien = FBaseAmb->Xi<TXiRelationDevoirService>().Contenu(ANumero);
    const TXiService& services = FBaseAmb->Xi<TXiService>();
    // A link to a missing service is the reference pass's.
    if (!lien || !services.ExisteArticle(lien->NumeroService))
        return nullptr;
    const uint32_t numeroDevoir = lien->NumeroDevoir;
    const uint32_t numeroService = lien->NumeroService;
    const TypeDevoir* devoir = FBaseAmb->Xi<TXiDevoir>().Contenu(numeroDevoir);
    bool incoherent = devoir == nullptr;
    if (!incoherent) {
        const uint32_t groupe = services.GetNumeroServiceDuGroupe(numeroService);
        const uint32_t attendu = groupe != 0 ? groupe : numeroService;
        if (devoir->NumeroService != attendu) {
            if (ElevesNotesDansRessourceDuService(*FBaseAmb, numeroDevoir, numeroService))
                ServiceDeBase<IServiceDevoir>(*FBaseAmb)->ModifierService(numeroDevoir, attendu);
            else
                incoherent = true;
        }
    }
    if (!incoherent)
        return nullptr;
    return GenerationErreurStandard(QStringLiteral("NumeroService incohérent"), ANumero);
}

// ---- Grading periods of the link --------------------------------------------------------------

namespace {

enum class EtatRelationPeriode { Active, Inactive, Manquante };

EtatRelationPeriode EtatRelation(TBaseXiAmb& ABase, uint32_t APeriode, uint32_t AService, uint32_t& ARelation) {
    const TXiRelationPeriodeNotationService& relations = ABase.Xi<TXiRelationPeriodeNotationService>();
    ARelation = relations.ChercherParPeriodeEtService(APeriode, AService);
    if (ARelation == 0)
        return EtatRelationPeriode::Manquante;
    return relations.Contenu(ARelation)->PeriodeActive ? EtatRelationPeriode::Active : EtatRelationPeriode::Inactive;
}

// What the link's periods lack: the secondary period's relation is only
// required when the link has no principal period and its service is a
// subject service.
struct ConstatPeriodes {
    uint32_t Service = 0;
    uint32_t Periodes[2] = {0, 0};
    uint32_t Relations[2] = {0, 0};
    EtatRelationPeriode Etats[2] = {EtatRelationPeriode::Active, EtatRelationPeriode::Active};
};

bool ConstaterPeriodes(TBaseXiAmb& ABase, uint32_t ALien, ConstatPeriodes& AConstat) {
    const TypeRelationDevoirService* lien = ABase.Xi<TXiRelationDevoirService>().Contenu(ALien);
    const TXiService& services = ABase.Xi<TXiService>();
    if (!lien || !services.ExisteArticle(lien->NumeroService))
        return false;
    AConstat.Service = ServicePourPeriodes(services, lien->NumeroService);
    AConstat.Periodes[0] = lien->NumeroPeriodeNotationPrincipale;
    AConstat.Periodes[1] = lien->NumeroPeriodeNotationSecondaire;
    for (int i = 0; i < 2; ++i)
        AConstat.Etats[i] = EtatRelation(ABase, AConstat.Periodes[i], AConstat.Service, AConstat.Relations[i]);
    const bool secondaireRequise =
        lien->NumeroPeriodeNotationPrincipale == 0 && services.EstServiceDeMatiere(lien->NumeroService);
    if (AConstat.Etats[1] == EtatRelationPeriode::Manquante && !secondaireRequise)
        AConstat.Etats[1] = EtatRelationPeriode::Active;
    return true;
}

} // namespace

IPtr<IErreur> TVerificateurPeriodeNotationDeRelation::Tester(uint32_t ANumero, IOptionsVerification*) {
    ConstatPeriodes constat;
    if (!ConstaterPeriodes(*FBaseAmb, ANumero, constat))
        return nullptr;
    QStringList messages;
    if (constat.Etats[1] == EtatRelationPeriode::Inactive)
        messages << QStringLiteral("La période notation secondaire n'est pas active");
    else if (constat.Etats[1] == EtatRelationPeriode::Manquante)
        messages << Format(QStringLiteral("Il n'y a pas de RelationPeriodeNotationService pour la période secondaire "
                                          "(%d) et le service (%d)"),
                           {int64_t(constat.Periodes[1]), int64_t(constat.Service)});
    if (constat.Etats[0] == EtatRelationPeriode::Inactive)
        messages << QStringLiteral("La période notation principale n'est pas active");
    else if (constat.Etats[0] == EtatRelationPeriode::Manquante)
        messages << Format(QStringLiteral("Il n'y a pas de RelationPeriodeNotationService pour la période principale "
                                          "(%d) et le service (%d)"),
                           {int64_t(constat.Periodes[0]), int64_t(constat.Service)});
    if (messages.isEmpty())
        return nullptr;
    IPtr<IErreur> erreur = GenerationErreurStandard(messages.first(), ANumero);
    for (qsizetype i = 1; erreur && i < messages.size(); ++i)
        erreur->AjouterResultat(IPtr<IErreur>(Creer<TErreur>(messages[i])).get());
    return erreur;
}

IPtr<IErreur> TVerificateurPeriodeNotationDeRelation::Corriger(uint32_t ANumero, IOptionsVerification* AOptions) {
    if (CorrectionsEpuisees(AOptions))
        return nullptr;
    ConstatPeriodes constat;
    if (!ConstaterPeriodes(*FBaseAmb, ANumero, constat)) {
        Arreter(AOptions);
        return nullptr;
    }
    IPtr<IServiceRelationPeriodeNotationService> service =
        ServiceDeBase<IServiceRelationPeriodeNotationService>(*FBaseAmb);
    for (int i = 0; i < 2; ++i) {
        if (constat.Etats[i] == EtatRelationPeriode::Inactive) {
            service->ModifierPeriodeActive(constat.Relations[i], true);
        } else if (constat.Etats[i] == EtatRelationPeriode::Manquante) {
            uint32_t cree = 0;
            service->Creer(constat.Periodes[i], constat.Service, cree);
        }
    }
    ReTester(AOptions);
    return nullptr;
}

// ---- Subject services split into sub-services ----------------------------------------------------

IPtr<IErreur> TVerificateurServicePossedantSousServices::Tester(uint32_t ANumero, IOptionsVerification*) {
    const TypeRelationDevoirService* lien = FBaseAmb->Xi<TXiRelationDevoirService>().Contenu(ANumero);
    const TXiService& services = FBaseAmb->Xi<TXiService>();
    if (!lien || !services.EstServiceDeMatiere(lien->NumeroService))
        return nullptr;
    const TypePeriodeSelection periode{2, lien->NumeroPeriodeNotationPrincipale};
    if (FBaseAmb->Requetes<TRequetesServiceNotation>().NombreSousServicesActifs(lien->NumeroService, periode) == 0)
        return nullptr;
    return GenerationErreurStandard(QStringLiteral("La relation porte sur un service avec des sous-services."),
                                    ANumero);
}

IPtr<IErreur> TVerificateurServicePossedantSousServices::Corriger(uint32_t ANumero, IOptionsVerification* AOptions) {
    Arreter(AOptions);
    const TypeRelationDevoirService* contenu = FBaseAmb->Xi<TXiRelationDevoirService>().Contenu(ANumero);
    if (!contenu)
        return nullptr;
    const TypeRelationDevoirService lien = *contenu;
    const TXiService& services = FBaseAmb->Xi<TXiService>();
    const TXiRelationDevoirService& liens = FBaseAmb->Xi<TXiRelationDevoirService>();
    // The assessment already sits on one of the sub-services: only the link on
    // the subject service goes.
    TCardinalDynArray sousServices;
    services.GetNumerosSousServicesEtParties(lien.NumeroService, sousServices);
    bool deplace = false;
    for (uint32_t sousService : sousServices) {
        const TypeService* s = services.Contenu(sousService);
        if (s && s->GenreService == GS_SousMatiere &&
            liens.ChercherParDevoirEtService(lien.NumeroDevoir, sousService)) {
            deplace = true;
            break;
        }
    }
    // Otherwise a new sub-subject and sub-service would take the assessment;
    // the sub-subject and service services that create them are not available
    // here, so the move fails and is reported.
    if (!deplace)
        return GenerationErreurStandard(QStringLiteral("Impossible de déplacer le devoir vers un sous-service."),
                                        ANumero);
    try {
        ServiceDeBase<IServiceRelationDevoirService>(*FBaseAmb)->Detruire(ANumero);
    } catch (const Exception& e) {
        Tracer(QStringLiteral("Destruction du lien %1").arg(ANumero), e);
        return GenerationErreurStandard(QStringLiteral("Déplacement réussi mais destruction de la relation impossible"),
                                        ANumero);
    }
    return GenerationErreurStandard(
        QStringLiteral("Déplacement du devoir vers un sous-service et suppression de la relation effectué"), ANumero);
}

// ---- Corrector of the principal period ------------------------------------------------------------

void TCorrecteurPeriodePrimaireDeRelationDevoirService::CorrigerArticle(uint32_t ANumero, IPtr<IErreur>& AErreur) {
    TBaseXiAmb* base = dynamic_cast<TBaseXiAmb*>(FBaseXi);
    const TypeRelationDevoirService* lien = base ? base->Xi<TXiRelationDevoirService>().Contenu(ANumero) : nullptr;
    if (!lien) {
        AErreur = ErreurArticle(QStringLiteral("Modification article impossible"), ANumero);
        return;
    }
    uint32_t periode = lien->NumeroPeriodeNotationSecondaire;
    if (periode == 0) {
        // The first grading period the service has a relation for.
        TCardinalDynArray periodes;
        base->Xi<TXiRelationPeriodeNotationService>().ListerPeriodesDeService(
            ServicePourPeriodes(base->Xi<TXiService>(), lien->NumeroService), periodes);
        for (uint32_t p : periodes)
            if (p != 0) {
                periode = p;
                break;
            }
    }
    try {
        ServiceDeBase<IServiceRelationDevoirService>(*base)->ModifierPeriodePrincipale(ANumero, periode);
        AErreur = ErreurArticle(QStringLiteral("Modification article effectuée"), ANumero);
    } catch (const Exception& e) {
        Tracer(QStringLiteral("Période principale du lien %1").arg(ANumero), e);
        AErreur = ErreurArticle(QStringLiteral("Modification article impossible"), ANumero);
    }
}

// ---- Verifier -----------------------------------------------------------------------------

void TVerificateurRelationDevoirService_Base::AjouterVerificateurs() {
    TVerificateurTable::AjouterVerificateurs();
    for (const char* champ : {"NumeroDevoir", "NumeroService"})
        DeclarerCorrecteurReference(
            IPtr<ICorrecteurArticle>(vsm::Creer<TCorrecteurSuppression>(QString::fromLatin1(champ))));
    DeclarerCorrecteurReference(
        IPtr<ICorrecteurArticle>(vsm::Creer<TCorrecteurPeriodePrimaireDeRelationDevoirService>()));
    DeclarerCorrecteurReference(IPtr<ICorrecteurArticle>(
        vsm::Creer<TCorrecteurModification>(QStringLiteral("NumeroPeriodeNotationSecondaire"), 0u)));
}

void TVerificateurRelationDevoirService::AjouterVerificateurs() {
    TVerificateurRelationDevoirService_Base::AjouterVerificateurs();
    AjouterVerificationArticle(std::make_unique<TVerificateurServiceRelationDevoirService>());
    AjouterVerificationArticle(std::make_unique<TVerificateurPeriodeNotationDeRelation>());
    AjouterVerificationArticle(std::make_unique<TVerificateurServicePossedantSousServices>());
}

void TVerificateurRelationDevoirService::VerifierCoeherenceServiceDeRelation(TBaseXiAmb* ABase,
                                                                             IPtr<IErreur>& AErreurMere) {
    TVerificationsUnitaires verifications;
    verifications.push_back(std::make_unique<TVerificateurServicePossedantSousServices>());
    CorrigerUnitaireSansException<TVerificateurRelationDevoirService>(
        ABase, ABase ? &ABase->Xi<TXiRelationDevoirService>() : nullptr, AErreurMere, std::move(verifications));
}

} // namespace vsm
