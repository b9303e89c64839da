#include "services/grades/ImplServiceAmb_PeriodeNotation.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_CoefficientGeneral.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_RelationDevoirService.h"
#include "model/tables/TableAmb_RelationNiveauPeriodeNotation.h"
#include "model/tables/TableAmb_RelationPeriodeNotationClasse.h"
#include "model/tables/TableAmb_RelationPeriodeNotationEleve.h"
#include "model/tables/TableAmb_RelationPeriodeNotationService.h"
#include "model/tables/TableAmb_Service.h"
#include "services/grades/IServiceCoefficientGeneral.h"
#include "services/grades/IServiceRelationDevoirService.h"
#include "services/grades/IServiceRelationNiveauPeriodeNotation.h"
#include "services/grades/IServiceRelationPeriodeNotationEleve.h"
#include "services/grades/IServiceRelationPeriodeNotationService.h"
#include "services/grades/OperationTableauServices.h"
#include "services/grades/ServiceRequis.h"
#include "store/commands/SerialisateurNumeroArticle.h"

namespace vsm {

namespace {

std::vector<uint32_t> EnVecteur(const TCardinalDynArray& ANumeros) { return {ANumeros.begin(), ANumeros.end()}; }

} // namespace

TServicePeriodeNotation::TServicePeriodeNotation(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase,
                                                 TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FBaseAmb(ABase), FPeriodes(ABase->Xi<TXiPeriodeNotation>()),
      FRelationsService(ABase->Xi<TXiRelationPeriodeNotationService>()), FServices(ABase->Xi<TXiService>()) {}

void TServicePeriodeNotation::DeclarerProxies() {
    using SerialisateurNumeroArticle::AffecterSerialisateurNumeroArticle;
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServicePeriodeNotation>();
    auto numero = [&](const char* AOperation, const char* AParametre) {
        AffecterSerialisateurNumeroArticle(info.get(), QString::fromLatin1(AOperation), QString::fromLatin1(AParametre),
                                           &FPeriodes);
    };
    // APeriodeNotation of Modifier keeps the record serializer of the
    // description: the tables do not offer their stored layout to the
    // invocation layer yet.
    numero("Creer", "ANumeroCree");
    for (const char* operation :
         {"Modifier", "ModifierLibelle", "ModifierAbreviation", "ModifierDateDebut", "ModifierDateFin", "Supprimer"})
        numero(operation, "ANumeroPeriodeNotation");
    numero("ModifierDateDebutTableau", "ATableauPeriodeNotation.Elements");
    numero("ModifierDateFinTableau", "ATableauPeriodeNotation.Elements");
    AjouterProxyGenerique(info, 10);
}

// ---- Creation ----------------------------------------------------------------

void TServicePeriodeNotation::Creer(const QString& ALibelle, const QString& AAbreviation,
                                    TypeGenreNotation AGenreNotation, TypeNotationTrimestrielle ANotationTrimestrielle,
                                    TypeNotationSemestrielle ANotationSemestrielle, bool AModifiable,
                                    uint32_t& ANumeroCree) {
    // One transaction (nested in the caller's, if any): a period is never
    // left with only part of its service relations.
    ExecuterEnTransaction([&] {
        TypePeriodeNotation periode;
        FPeriodes.InitialiserArticle(periode);
        periode.Libelle = ALibelle;
        periode.Abreviation = AAbreviation;
        periode.InfosPeriodeNotation.GenreNotation = AGenreNotation;
        if (AGenreNotation == TypeGenreNotation::Trimestrielle)
            periode.InfosPeriodeNotation.NotationTrimestrielle = ANotationTrimestrielle;
        if (AGenreNotation == TypeGenreNotation::Semestrielle)
            periode.InfosPeriodeNotation.NotationSemestrielle = ANotationSemestrielle;
        periode.Modifiable = AModifiable;
        ANumeroCree = FPeriodes.Creer(periode);
        const uint32_t nouvelle = ANumeroCree;

        for (const uint32_t service : FServices.Numeros())
            CreerRelationAvecService(nouvelle, service);
        // The class relations come after the service relations, so that no class
        // is closed yet for the new period when those are made. Creating them
        // waits for the class-relation service interface to be reachable from the
        // grading services (it is declared with the teaching structure).
    });
}

bool TServicePeriodeNotation::EstClotureePourService(uint32_t APeriode, uint32_t AService) const {
    const TypeService* service = FServices.Contenu(AService);
    if (!service)
        return false;
    const TXiRelationPeriodeNotationClasse& clotures = FBaseAmb->Xi<TXiRelationPeriodeNotationClasse>();
    auto cloturee = [&](uint32_t AClasse) {
        return clotures.EstNoteCloturee(APeriode, AClasse) || clotures.EstAppCloturee(APeriode, AClasse);
    };
    if (service->NumeroClasse != 0)
        return cloturee(service->NumeroClasse);
    if (service->NumeroGroupe == 0)
        return false;
    TCardinalDynArray parties;
    FServices.GetNumerosServicesParties(AService, parties);
    for (const uint32_t partie : parties) {
        const TypeService* p = FServices.Contenu(partie);
        if (p && p->NumeroClasse != 0 && cloturee(p->NumeroClasse))
            return true;
    }
    return false;
}

void TServicePeriodeNotation::CreerRelationAvecService(uint32_t APeriode, uint32_t AService) {
    TypeService service;
    FServices.LireArticle(AService, service);
    if (service.NumeroClasse != 0 && service.NumeroGroupe != 0)
        return;
    const bool cloturee = EstClotureePourService(APeriode, AService);
    if (FRelationsService.ChercherParPeriodeEtService(APeriode, AService) != 0)
        return;
    IPtr<IServiceRelationPeriodeNotationService> relations =
        ServiceRequis<IServiceRelationPeriodeNotationService>(ListeProxies());
    uint32_t relation = 0;
    relations->Creer(APeriode, AService, relation);
    if (EstServiceDeMatiere(service)) {
        relations->ModifierPeriodeActive(relation, !cloturee);
        return;
    }
    const uint32_t pere = FServices.GetNumeroServicePere(service);
    const uint32_t relationPere = FRelationsService.ChercherRelationService(APeriode, pere);
    const TypeRelationPeriodeNotationService* r = relationPere ? FRelationsService.Contenu(relationPere) : nullptr;
    relations->ModifierPeriodeActive(relation, !cloturee && (!r || r->PeriodeActive));
    relations->ModifierUniquementNotesSupA10(relation, r && r->UniquementNotesSupA10);
}

// ---- Changes -----------------------------------------------------------------

void TServicePeriodeNotation::Modifier(uint32_t ANumeroPeriodeNotation, TypePeriodeNotation& APeriodeNotation) {
    TypePeriodeNotation stocke;
    FPeriodes.LireArticle(ANumeroPeriodeNotation, stocke);
    APeriodeNotation.Ident = stocke.Ident;
    FPeriodes.Modifier(ANumeroPeriodeNotation, APeriodeNotation);
}

void TServicePeriodeNotation::ModifierLibelle(uint32_t ANumeroPeriodeNotation, const QString& ALibelle) {
    ModifierArticle(FPeriodes, ANumeroPeriodeNotation,
                    [&](TypePeriodeNotation& APeriode) { APeriode.Libelle = ALibelle; });
}

void TServicePeriodeNotation::ModifierAbreviation(uint32_t ANumeroPeriodeNotation, const QString& AAbreviation) {
    ModifierArticle(FPeriodes, ANumeroPeriodeNotation,
                    [&](TypePeriodeNotation& APeriode) { APeriode.Abreviation = AAbreviation; });
}

void TServicePeriodeNotation::ModifierDateDebut(uint32_t ANumeroPeriodeNotation, double ADate) {
    ModifierArticle(FPeriodes, ANumeroPeriodeNotation,
                    [&](TypePeriodeNotation& APeriode) { APeriode.DateDebut = ADate; });
}

IPtr<IResultat> TServicePeriodeNotation::ModifierDateDebutTableau(const std::vector<uint32_t>& ATableauPeriodeNotation,
                                                                  double ADate, TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatModificationTableauPartielle(), &FPeriodes, ATableauPeriodeNotation, AOption,
                              [&](uint32_t ANumero) { ModifierDateDebut(ANumero, ADate); });
}

void TServicePeriodeNotation::ModifierDateFin(uint32_t ANumeroPeriodeNotation, double ADate) {
    ModifierArticle(FPeriodes, ANumeroPeriodeNotation,
                    [&](TypePeriodeNotation& APeriode) { APeriode.DateFin = ADate; });
}

IPtr<IResultat> TServicePeriodeNotation::ModifierDateFinTableau(const std::vector<uint32_t>& ATableauPeriodeNotation,
                                                                double ADate, TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatModificationTableauPartielle(), &FPeriodes, ATableauPeriodeNotation, AOption,
                              [&](uint32_t ANumero) { ModifierDateFin(ANumero, ADate); });
}

// ---- Deletion ----------------------------------------------------------------

void TServicePeriodeNotation::Supprimer(uint32_t ANumeroPeriodeNotation) {
    VerifierArticleSupprimable(&FPeriodes, ANumeroPeriodeNotation);
    const uint32_t periode = ANumeroPeriodeNotation;
    const TListeProxiesServicesInvocables* proxies = ListeProxies();
    ExecuterEnTransaction([&] {
        // Dependants that wait for their services (the store refuses to
        // delete the period while any of them remains, which cancels the
        // whole deletion): the appreciations of the period.

        TXiRelationDevoirService& liens = FBaseAmb->Xi<TXiRelationDevoirService>();
        TCardinalDynArray principales;
        liens.ListerParPeriodePrincipale(periode, principales);
        if (principales.size() > 0)
            ServiceRequis<IServiceRelationDevoirService>(proxies)->SupprimerTableau(EnVecteur(principales),
                                                                                    OOT_AnnulerSiErreur);
        TCardinalDynArray secondaires;
        liens.ListerParPeriodeSecondaire(periode, secondaires);
        for (const uint32_t lien : secondaires)
            ServiceRequis<IServiceRelationDevoirService>(proxies)->ModifierPeriodeSecondaire(lien, 0);

        TCardinalDynArray relationsService;
        FRelationsService.ListerRelationsDePeriode(periode, relationsService);
        if (relationsService.size() > 0)
            ServiceRequis<IServiceRelationPeriodeNotationService>(proxies)->SupprimerTableau(
                EnVecteur(relationsService), OOT_AnnulerSiErreur);

        // The class relations wait for the class-relation service interface
        // to be reachable from here; the coefficient sets wait for their
        // service.

        for (const uint32_t niveau :
             FBaseAmb->Xi<TXiRelationNiveauPeriodeNotation>().GetNumerosRelationsDePeriode(periode))
            ServiceRequis<IServiceRelationNiveauPeriodeNotation>(proxies)->Supprimer(niveau);

        TCardinalDynArray coefficients;
        FBaseAmb->Xi<TXiCoefficientGeneral>().GetNumerosDePeriodeNotation(periode, coefficients);
        for (const uint32_t coefficient : coefficients)
            ServiceRequis<IServiceCoefficientGeneral>(proxies)->Supprimer(coefficient);

        // The students' coefficient-set relations wait for their service.

        const TCardinalDynArray eleves =
            FBaseAmb->Xi<TXiRelationPeriodeNotationEleve>().GetNumerosParNumeroPeriodeNotation(periode);
        if (eleves.size() > 0)
            ServiceRequis<IServiceRelationPeriodeNotationEleve>(proxies)->SupprimerTableau(EnVecteur(eleves),
                                                                                           OOT_AnnulerSiErreur);

        // Moving the class councils to the whole-year period and deleting the
        // internship relations wait for their services.

        FPeriodes.Supprimer(periode);
    });
}

} // namespace vsm
