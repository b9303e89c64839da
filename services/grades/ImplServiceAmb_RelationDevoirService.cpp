#include "services/grades/ImplServiceAmb_RelationDevoirService.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/tables/TableAmb_Devoir.h"
#include "model/tables/TableAmb_NoteDEleve.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_RelationDevoirService.h"
#include "model/tables/TableAmb_Service.h"
#include "services/grades/IServiceDevoir.h"
#include "services/grades/IServiceNoteDEleve.h"
#include "services/grades/OperationTableauServices.h"
#include "services/grades/ServiceRequis.h"
#include "store/commands/SerialisateurNumeroArticle.h"

namespace vsm {

TServiceRelationDevoirService::TServiceRelationDevoirService(TListeProxiesServicesInvocables* AListeProxies,
                                                             TBaseXiAmb* ABase, TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FBaseAmb(ABase), FDevoirs(ABase->Xi<TXiDevoir>()),
      FNotes(ABase->Xi<TXiNoteDEleve>()), FPeriodes(ABase->Xi<TXiPeriodeNotation>()),
      FLiens(ABase->Xi<TXiRelationDevoirService>()), FServices(ABase->Xi<TXiService>()) {}

void TServiceRelationDevoirService::DeclarerProxies() {
    using SerialisateurNumeroArticle::AffecterSerialisateurNumeroArticle;
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceRelationDevoirService>();
    auto numero = [&](const char* AOperation, const char* AParametre, TXiClientServeur_* ATable) {
        AffecterSerialisateurNumeroArticle(info.get(), QString::fromLatin1(AOperation), QString::fromLatin1(AParametre),
                                           ATable);
    };
    numero("AffecterDevoirAuService", "ANumeroDevoir", &FDevoirs);
    numero("AffecterDevoirAuService", "ANumeroService", &FServices);
    numero("AffecterDevoirAuService", "ANumeroPeriodePrincipale", &FPeriodes);
    numero("AffecterDevoirAuService", "ANumeroPeriodeSecondaire", &FPeriodes);
    numero("AffecterDevoirAuService", "ANumeroCree", &FLiens);
    // ARelationDevoirService of Modifier keeps the record serializer of the
    // description: the tables do not offer their stored layout to the
    // invocation layer yet.
    numero("Modifier", "ANumeroRelationDevoirService", &FLiens);
    for (const char* operation : {"ModifierPeriodePrincipale", "ModifierPeriodeSecondaire"}) {
        numero(operation, "ANumeroRelationDevoirService", &FLiens);
        numero(operation, "ANumeroPeriodeNotation", &FPeriodes);
    }
    numero("ModifierService", "ANumeroRelationDevoirService", &FLiens);
    numero("ModifierService", "ANumeroService", &FServices);
    numero("ModifierPeriodesDuDevoirNumeroPourTableau", "ATableauServices.Elements", &FServices);
    numero("ModifierPeriodesDuDevoirNumeroPourTableau", "ANumeroDevoir", &FDevoirs);
    numero("ModifierPeriodesDuDevoirNumeroPourTableau", "ATableauPeriodesNotation1.Elements", &FPeriodes);
    numero("ModifierPeriodesDuDevoirNumeroPourTableau", "ATableauPeriodesNotation2.Elements", &FPeriodes);
    for (const char* operation : {"Detruire", "Supprimer"})
        numero(operation, "ANumeroRelationDevoirService", &FLiens);
    numero("SupprimerTableau", "ATableauRelationsDevoirService.Elements", &FLiens);
    AjouterProxyGenerique(info, 10);
}

void TServiceRelationDevoirService::AffecterDevoirAuService(uint32_t ANumeroDevoir, uint32_t ANumeroService,
                                                            uint32_t ANumeroPeriodePrincipale,
                                                            uint32_t ANumeroPeriodeSecondaire, uint32_t& ANumeroCree) {
    FDevoirs.VerifierArticle(ANumeroDevoir);
    FServices.VerifierArticle(ANumeroService);
    FPeriodes.VerifierArticle(ANumeroPeriodePrincipale);
    FPeriodes.VerifierArticle(ANumeroPeriodeSecondaire, true);
    TypeRelationDevoirService lien;
    FLiens.InitialiserArticle(lien);
    lien.NumeroDevoir = ANumeroDevoir;
    lien.NumeroService = ANumeroService;
    lien.NumeroPeriodeNotationPrincipale = ANumeroPeriodePrincipale;
    lien.NumeroPeriodeNotationSecondaire = ANumeroPeriodeSecondaire;
    ANumeroCree = FLiens.Creer(lien);
}

void TServiceRelationDevoirService::Modifier(uint32_t ANumeroRelationDevoirService,
                                             TypeRelationDevoirService& ARelationDevoirService) {
    TypeRelationDevoirService stocke;
    FLiens.LireArticle(ANumeroRelationDevoirService, stocke);
    ARelationDevoirService.Ident = stocke.Ident;
    FLiens.Modifier(ANumeroRelationDevoirService, ARelationDevoirService);
}

void TServiceRelationDevoirService::ModifierPeriodePrincipale(uint32_t ANumeroRelationDevoirService,
                                                              uint32_t ANumeroPeriodeNotation) {
    FPeriodes.VerifierArticle(ANumeroPeriodeNotation);
    TypeRelationDevoirService lien;
    FLiens.LireArticle(ANumeroRelationDevoirService, lien);
    lien.NumeroPeriodeNotationPrincipale = ANumeroPeriodeNotation;
    if (lien.NumeroPeriodeNotationSecondaire == ANumeroPeriodeNotation)
        lien.NumeroPeriodeNotationSecondaire = 0;
    FLiens.Modifier(ANumeroRelationDevoirService, lien);
}

void TServiceRelationDevoirService::ModifierPeriodeSecondaire(uint32_t ANumeroRelationDevoirService,
                                                              uint32_t ANumeroPeriodeNotation) {
    FPeriodes.VerifierArticle(ANumeroPeriodeNotation, true);
    TypeRelationDevoirService lien;
    FLiens.LireArticle(ANumeroRelationDevoirService, lien);
    if (ANumeroPeriodeNotation == lien.NumeroPeriodeNotationPrincipale)
        return;
    lien.NumeroPeriodeNotationSecondaire = ANumeroPeriodeNotation;
    FLiens.Modifier(ANumeroRelationDevoirService, lien);
}

void TServiceRelationDevoirService::ModifierService(uint32_t ANumeroRelationDevoirService, uint32_t ANumeroService) {
    FServices.VerifierArticle(ANumeroService);
    TypeRelationDevoirService lien;
    FLiens.LireArticle(ANumeroRelationDevoirService, lien);
    lien.NumeroService = ANumeroService;
    FLiens.Modifier(ANumeroRelationDevoirService, lien);
}

IPtr<IResultat> TServiceRelationDevoirService::ModifierPeriodesDuDevoirNumeroPourTableau(
    const std::vector<uint32_t>& ATableauServices, uint32_t ANumeroDevoir,
    const std::vector<uint32_t>& ATableauPeriodesNotation1, const std::vector<uint32_t>& ATableauPeriodesNotation2,
    TypeOptionOperationTableau AOption) {
    VerifierTailleTableau(ATableauPeriodesNotation1, ATableauServices.size(), "ATableauPeriodesNotation1");
    VerifierTailleTableau(ATableauPeriodesNotation2, ATableauServices.size(), "ATableauPeriodesNotation2");
    // The assessment's links to the listed services, with the place of each
    // service in the arrays; services without a link are passed over.
    std::vector<uint32_t> liens;
    std::vector<size_t> places;
    for (size_t place = 0; place < ATableauServices.size(); ++place)
        if (const uint32_t lien = FLiens.ChercherParDevoirEtService(ANumeroDevoir, ATableauServices[place])) {
            liens.push_back(lien);
            places.push_back(place);
        }
    size_t suivant = 0;
    return ExecuterSurTableau(
        CreerResultatModificationTableauPartielle(), &FLiens, liens, AOption,
        [&](uint32_t ALien) {
            const size_t place = places[suivant++];
            ModifierPeriodePrincipale(ALien, ATableauPeriodesNotation1[place]);
            ModifierPeriodeSecondaire(ALien, ATableauPeriodesNotation2[place]);
        },
        false);
}

void TServiceRelationDevoirService::Detruire(uint32_t ANumeroRelationDevoirService) {
    FLiens.VerifierArticle(ANumeroRelationDevoirService);
    FLiens.Supprimer(ANumeroRelationDevoirService);
}

void TServiceRelationDevoirService::Supprimer(uint32_t ANumeroRelationDevoirService) {
    ExecuterEnTransaction([&] {
        FLiens.VerifierArticle(ANumeroRelationDevoirService);
        TypeRelationDevoirService lien;
        FLiens.LireArticle(ANumeroRelationDevoirService, lien);
        const uint32_t classe =
            FServices.ExisteArticle(lien.NumeroService) ? FServices.Contenu(lien.NumeroService)->NumeroClasse : 0;
        if (classe > 0 && FDevoirs.ExisteArticle(lien.NumeroDevoir)) {
            const TDateTime date = FDevoirs.Contenu(lien.NumeroDevoir)->DateDevoir;
            const TRequetesEleve& eleves = FBaseAmb->Requetes<TRequetesEleve>();
            IPtr<IServiceNoteDEleve> notes = ServiceRequis<IServiceNoteDEleve>(ListeProxies());
            TCardinalDynArray numeros;
            FNotes.ListerNotesDeDevoir(lien.NumeroDevoir, numeros);
            for (const uint32_t numero : numeros) {
                TypeNoteDEleve note;
                if (!FNotes.LireArticleSiExiste(numero, note))
                    continue;
                if (eleves.GetClasseDEleveALaDate(note.NumeroEleve, date) == classe)
                    notes->Supprimer(numero, false);
            }
            ServiceRequis<IServiceDevoir>(ListeProxies())->CalculerMoyenneEtEcartType(lien.NumeroDevoir);
        }
        FLiens.Supprimer(ANumeroRelationDevoirService);
    });
}

IPtr<IResultat>
TServiceRelationDevoirService::SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsDevoirService,
                                                TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(), &FLiens, ATableauRelationsDevoirService,
                              AOption, [&](uint32_t ANumero) { Supprimer(ANumero); });
}

} // namespace vsm
