#include "services/grades/ImplServiceAmb_RelationPeriodeNotationService.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/queries/Requetes_Groupe.h"
#include "model/settings/ParametresAnnee.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_RelationPeriodeNotationClasse.h"
#include "model/tables/TableAmb_RelationPeriodeNotationService.h"
#include "model/tables/TableAmb_Service.h"
#include "services/grades/OperationTableauServices.h"
#include "services/grades/ServiceRequis.h"
#include "store/commands/SerialisateurNumeroArticle.h"

#include <algorithm>

namespace vsm {

namespace {

bool EstTrimestreOuSemestre(TypeGenreNotation AGenre) {
    return AGenre == TypeGenreNotation::Trimestrielle || AGenre == TypeGenreNotation::Semestrielle;
}

} // namespace

TServiceRelationPeriodeNotationService::TServiceRelationPeriodeNotationService(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FBaseAmb(ABase), FPeriodes(ABase->Xi<TXiPeriodeNotation>()),
      FRelations(ABase->Xi<TXiRelationPeriodeNotationService>()), FServices(ABase->Xi<TXiService>()) {}

void TServiceRelationPeriodeNotationService::DeclarerProxies() {
    using SerialisateurNumeroArticle::AffecterSerialisateurNumeroArticle;
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceRelationPeriodeNotationService>();
    auto numero = [&](const char* AOperation, const char* AParametre, TXiClientServeur_* ATable) {
        AffecterSerialisateurNumeroArticle(info.get(), QString::fromLatin1(AOperation), QString::fromLatin1(AParametre),
                                           ATable);
    };
    // ARelationPeriodeNotationService keeps the record serializer of the
    // description: the tables do not offer their stored layout to the
    // invocation layer yet.
    numero("CreerSurModele", "ANumeroCree", &FRelations);
    numero("Creer", "ANumeroPeriodeNotation", &FPeriodes);
    numero("Creer", "ANumeroService", &FServices);
    numero("Creer", "ANumeroCree", &FRelations);
    for (const char* operation :
         {"Modifier", "ModifierPeriodeActive", "ModifierMoyenneParSousMatiere", "ModifierRefBulletinSurLaClasse",
          "ModifierAvecBonus", "ModifierUniquementNotesSupA10", "ModifierCoefficientService",
          "ModifierCoefficientNoteHaute", "ModifierCoefficientNoteBasse", "ModifierArrondi",
          "ModifierArrondiMoyClasseGroupe", "InverserActivitePeriode", "ModifierActivitePeriodeEtServicesConnexes",
          "ModifierNombreECTS", "Supprimer"})
        numero(operation, "ANumeroRelationPeriodeNotationService", &FRelations);
    numero("ModifierActiviteServiceConnexesPourTableau", "ATableauRelationsPeriodeNotationService.Elements",
           &FRelations);
    numero("SupprimerTableau", "ATableauRelations.Elements", &FRelations);
    AjouterProxyGenerique(info, 10);
}

void TServiceRelationPeriodeNotationService::CreerSurModele(
    TypeRelationPeriodeNotationService& ARelationPeriodeNotationService, uint32_t& ANumeroCree) {
    ANumeroCree = FRelations.Creer(ARelationPeriodeNotationService);
}

void TServiceRelationPeriodeNotationService::Creer(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroService,
                                                   uint32_t& ANumeroCree) {
    FPeriodes.VerifierArticle(ANumeroPeriodeNotation, true);
    TypeRelationPeriodeNotationService relation;
    FRelations.InitialiserArticle(relation);
    relation.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    relation.NumeroService = ANumeroService;
    ANumeroCree = FRelations.Creer(relation);
}

void TServiceRelationPeriodeNotationService::Modifier(
    uint32_t ANumeroRelationPeriodeNotationService,
    TypeRelationPeriodeNotationService& ARelationPeriodeNotationService) {
    TypeRelationPeriodeNotationService stocke;
    FRelations.LireArticle(ANumeroRelationPeriodeNotationService, stocke);
    ARelationPeriodeNotationService.Ident = stocke.Ident;
    FRelations.Modifier(ANumeroRelationPeriodeNotationService, ARelationPeriodeNotationService);
}

void TServiceRelationPeriodeNotationService::ModifierPeriodeActive(uint32_t ANumeroRelationPeriodeNotationService,
                                                                   bool APeriodeActive) {
    ModifierArticle(FRelations, ANumeroRelationPeriodeNotationService,
                     [&](TypeRelationPeriodeNotationService& ARelation) { ARelation.PeriodeActive = APeriodeActive; });
}

void TServiceRelationPeriodeNotationService::ModifierMoyenneParSousMatiere(
    uint32_t ANumeroRelationPeriodeNotationService, bool AMoyenneParSousMatiere) {
    ModifierArticle(FRelations, ANumeroRelationPeriodeNotationService, [&](TypeRelationPeriodeNotationService& ARelation) {
        ARelation.MoyenneParSousMatiere = AMoyenneParSousMatiere;
    });
}

void TServiceRelationPeriodeNotationService::ModifierRefBulletinSurLaClasse(
    uint32_t ANumeroRelationPeriodeNotationService, bool ARefBulletinSurLaClasse) {
    ModifierArticle(FRelations, ANumeroRelationPeriodeNotationService, [&](TypeRelationPeriodeNotationService& ARelation) {
        ARelation.RefBulletinSurLaClasse = ARefBulletinSurLaClasse;
    });
}

void TServiceRelationPeriodeNotationService::ModifierAvecBonus(uint32_t ANumeroRelationPeriodeNotationService,
                                                               bool AAvecBonus) {
    ModifierArticle(FRelations, ANumeroRelationPeriodeNotationService,
                     [&](TypeRelationPeriodeNotationService& ARelation) { ARelation.AvecBonus = AAvecBonus; });
}

void TServiceRelationPeriodeNotationService::ModifierUniquementNotesSupA10(
    uint32_t ANumeroRelationPeriodeNotationService, bool AUniquementNotesSupA10) {
    ModifierArticle(FRelations, ANumeroRelationPeriodeNotationService, [&](TypeRelationPeriodeNotationService& ARelation) {
        ARelation.UniquementNotesSupA10 = AUniquementNotesSupA10;
    });
}

void TServiceRelationPeriodeNotationService::ModifierCoefficientService(uint32_t ANumeroRelationPeriodeNotationService,
                                                                        uint16_t ACoefficientService) {
    ModifierArticle(FRelations, ANumeroRelationPeriodeNotationService, [&](TypeRelationPeriodeNotationService& ARelation) {
        ARelation.CoefficientService = ACoefficientService;
    });
}

void TServiceRelationPeriodeNotationService::ModifierCoefficientNoteHaute(
    uint32_t ANumeroRelationPeriodeNotationService, uint16_t ACoefficientNoteHaute) {
    ModifierArticle(FRelations, ANumeroRelationPeriodeNotationService, [&](TypeRelationPeriodeNotationService& ARelation) {
        ARelation.CoefficientNoteHaute = ACoefficientNoteHaute;
    });
}

void TServiceRelationPeriodeNotationService::ModifierCoefficientNoteBasse(
    uint32_t ANumeroRelationPeriodeNotationService, uint16_t ACoefficientNoteBasse) {
    ModifierArticle(FRelations, ANumeroRelationPeriodeNotationService, [&](TypeRelationPeriodeNotationService& ARelation) {
        ARelation.CoefficientNoteBasse = ACoefficientNoteBasse;
    });
}

void TServiceRelationPeriodeNotationService::ModifierArrondi(uint32_t ANumeroRelationPeriodeNotationService,
                                                             Type_Arrondi::TypeArrondi AArrondi) {
    ModifierArticle(FRelations, ANumeroRelationPeriodeNotationService,
                     [&](TypeRelationPeriodeNotationService& ARelation) { ARelation.Arrondi = AArrondi; });
}

void TServiceRelationPeriodeNotationService::ModifierArrondiMoyClasseGroupe(
    uint32_t ANumeroRelationPeriodeNotationService, Type_Arrondi::TypeArrondi AArrondi) {
    ModifierArticle(FRelations, ANumeroRelationPeriodeNotationService, [&](TypeRelationPeriodeNotationService& ARelation) {
        ARelation.ArrondiMoyClasseGroupe = AArrondi;
    });
}

void TServiceRelationPeriodeNotationService::InverserActivitePeriode(uint32_t ANumeroRelationPeriodeNotationService) {
    ModifierArticle(FRelations, ANumeroRelationPeriodeNotationService, [&](TypeRelationPeriodeNotationService& ARelation) {
        ARelation.PeriodeActive = !ARelation.PeriodeActive;
    });
    PropagerDepuisRelation(ANumeroRelationPeriodeNotationService);
}

void TServiceRelationPeriodeNotationService::ModifierActivitePeriodeEtServicesConnexes(
    uint32_t ANumeroRelationPeriodeNotationService, bool APeriodeActive) {
    VerifierArticleModifiable(&FRelations, ANumeroRelationPeriodeNotationService);
    ModifierPeriodeActive(ANumeroRelationPeriodeNotationService, APeriodeActive);
    PropagerDepuisRelation(ANumeroRelationPeriodeNotationService);
}

IPtr<IResultat> TServiceRelationPeriodeNotationService::ModifierActiviteServiceConnexesPourTableau(
    const std::vector<uint32_t>& ATableauRelationsPeriodeNotationService, bool APeriodeActive,
    TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(
        CreerResultatModificationTableauPartielle(), &FRelations, ATableauRelationsPeriodeNotationService, AOption,
        [&](uint32_t ANumero) { ModifierActivitePeriodeEtServicesConnexes(ANumero, APeriodeActive); });
}

void TServiceRelationPeriodeNotationService::ModifierNombreECTS(uint32_t ANumeroRelationPeriodeNotationService,
                                                                int32_t ANombreECTS) {
    VerifierArticleModifiable(&FRelations, ANumeroRelationPeriodeNotationService);
    ModifierArticle(FRelations, ANumeroRelationPeriodeNotationService,
                     [&](TypeRelationPeriodeNotationService& ARelation) { ARelation.NombreECTS = ANombreECTS; });
}

void TServiceRelationPeriodeNotationService::Supprimer(uint32_t ANumeroRelationPeriodeNotationService) {
    ExecuterEnTransaction([&] {
        FRelations.VerifierArticle(ANumeroRelationPeriodeNotationService);
        // The students' bonuses and ECTS credits of the relation go first once
        // their services exist; until then the store refuses to delete a
        // relation that still has some, and nothing is lost.
        FRelations.Supprimer(ANumeroRelationPeriodeNotationService);
    });
}

IPtr<IResultat> TServiceRelationPeriodeNotationService::SupprimerTableau(const std::vector<uint32_t>& ATableauRelations,
                                                                         TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(), &FRelations, ATableauRelations, AOption,
                              [&](uint32_t ANumero) { Supprimer(ANumero); });
}

// --- Spreading of the activity

void TServiceRelationPeriodeNotationService::ActiverRelation(uint32_t ARelation, bool AActive) {
    ServiceRequis<IServiceRelationPeriodeNotationService>(ListeProxies())->ModifierPeriodeActive(ARelation, AActive);
}

TypeGenreNotation TServiceRelationPeriodeNotationService::GenreNotationDeService(uint32_t AService) const {
    const TypeService* service = FServices.Contenu(AService);
    if (!service)
        return TypeGenreNotation::Aucun;
    if (service->NumeroGroupe != 0)
        return FBaseAmb->Xi<TXiGroupe>().GetGenreNotation(service->NumeroGroupe);
    return FBaseAmb->Xi<TXiClasse>().GetGenreNotation(service->NumeroClasse);
}

bool TServiceRelationPeriodeNotationService::EstClotureePourService(uint32_t APeriode, uint32_t AService) const {
    const TypeService* service = FServices.Contenu(AService);
    if (!service)
        return false;
    const TXiRelationPeriodeNotationClasse& clotures = FBaseAmb->Xi<TXiRelationPeriodeNotationClasse>();
    if (service->NumeroClasse != 0 && clotures.EstNoteCloturee(APeriode, service->NumeroClasse))
        return true;
    if (service->NumeroGroupe != 0) {
        TCardinalDynArray classes;
        FBaseAmb->Requetes<TRequetesGroupe>().GetClassesDeGroupe(service->NumeroGroupe, classes);
        for (const uint32_t classe : classes)
            if (clotures.EstNoteCloturee(APeriode, classe))
                return true;
    }
    return false;
}

void TServiceRelationPeriodeNotationService::PropagerDepuisRelation(uint32_t ARelation) {
    TypeRelationPeriodeNotationService relation;
    FRelations.LireArticle(ARelation, relation);
    const uint32_t service = relation.NumeroService;
    const uint32_t periode = relation.NumeroPeriodeNotation;
    const bool active = relation.PeriodeActive;
    AlignerAutresPeriodes(service, ARelation);
    if (!FServices.EstServiceDeMatiere(service))
        return;
    // The sub-subject services follow in the same period; then, for each,
    // their own other periods.
    auto suivreDansSousServices = [&](uint32_t AService, bool AActive) {
        TCardinalDynArray sousServices;
        FServices.GetNumerosSousServices(AService, sousServices);
        for (const uint32_t sousService : sousServices)
            if (const uint32_t r = FRelations.ChercherRelationService(periode, sousService)) {
                ActiverRelation(r, AActive);
                AlignerAutresPeriodes(sousService, r);
            }
    };
    suivreDansSousServices(service, active);
    if (active)
        return;
    if (!FServices.EstSansGroupe(service)) {
        // Detaching the attached services that no longer share an active
        // period needs the teaching-service service's AffecterRattachement,
        // not there yet; ServicesSansPeriodeActiveCommune(service) lists them.
        return;
    }
    TCardinalDynArray rattaches;
    FServices.GetNumerosServicesRattaches(service, rattaches);
    for (const uint32_t rattache : rattaches) {
        const uint32_t pere = FServices.GetNumeroServicePere(rattache);
        if (const uint32_t r = FRelations.ChercherRelationService(periode, pere)) {
            ActiverRelation(r, false);
            AlignerAutresPeriodes(pere, r);
        }
        suivreDansSousServices(pere, false);
        // Detaching needs AffecterRattachement of the teaching-service
        // service, not there yet: see ServicesSansPeriodeActiveCommune(pere).
    }
}

void TServiceRelationPeriodeNotationService::AlignerAutresPeriodes(uint32_t AService, uint32_t ARelation) {
    TypeRelationPeriodeNotationService relation;
    FRelations.LireArticle(ARelation, relation);
    const bool active = relation.PeriodeActive;
    const TypeGenreNotation k = FPeriodes.GetGenreNotation(relation.NumeroPeriodeNotation);
    const TypeGenreNotation c = GenreNotationDeService(AService);
    TCardinalDynArray relations;
    FRelations.ListerRelationsDeService(AService, relations);

    auto autres = [&](bool AActive) {
        for (const uint32_t r : relations) {
            const uint32_t periode = FRelations.GetNumeroPeriodeNotation(r);
            const TypeGenreNotation genre = FPeriodes.GetGenreNotation(periode);
            if (EstTrimestreOuSemestre(genre) && genre != c && genre != k && !EstClotureePourService(periode, AService))
                ActiverRelation(r, AActive);
        }
    };
    auto uneActiveDuGenre = [&](TypeGenreNotation AGenre) {
        for (const uint32_t r : relations) {
            const TypeRelationPeriodeNotationService* a = FRelations.Contenu(r);
            if (a && a->NumeroPeriodeNotation != 0 && a->PeriodeActive &&
                FPeriodes.GetGenreNotation(a->NumeroPeriodeNotation) == AGenre)
                return true;
        }
        return false;
    };
    auto annee = [&](bool AActive) {
        const uint32_t periode = FPeriodes.GetNumeroPeriodeOfficielle(pnAnnuelle);
        if (periode == 0)
            return;
        if (const uint32_t r = FRelations.ChercherParPeriodeEtService(periode, AService))
            if (!EstClotureePourService(periode, AService))
                ActiverRelation(r, AActive);
    };

    using G = TypeGenreNotation;
    const TypeService* service = FServices.Contenu(AService);
    const bool avecGroupe = service && service->NumeroGroupe != 0;
    if (avecGroupe && c == G::Multiple && (EstTrimestreOuSemestre(k) || k == G::Annuelle)) {
        if (active) {
            if (k == G::Annuelle) {
                autres(true);
                return;
            }
            annee(true);
            const TParametresAnnee& parametres = FBaseAmb->ParametresAnnee();
            const TypeEnsembleGenreNotation genres =
                FBaseAmb->Requetes<TRequetesGroupe>().GetGenresNotationDesElevesDuGroupe(
                    service->NumeroGroupe, parametres.PremiereDate(), parametres.DerniereDate());
            const G autreGenre = k == G::Trimestrielle ? G::Semestrielle : G::Trimestrielle;
            if (!(genres & EnsembleGenreNotation(autreGenre)) || !uneActiveDuGenre(autreGenre))
                autres(true);
        } else if (k == G::Annuelle || !uneActiveDuGenre(k)) {
            autres(false);
        }
    } else if (c == k) {
        if (active) {
            if (k != G::Annuelle)
                annee(true);
            autres(true);
        } else if (k == G::Annuelle) {
            autres(false);
        } else if (!uneActiveDuGenre(c)) {
            annee(false);
            autres(false);
        }
    }
}

bool TServiceRelationPeriodeNotationService::EstActive(uint32_t APeriode, uint32_t AService) const {
    const uint32_t r = FRelations.ChercherRelationService(APeriode, AService);
    const TypeRelationPeriodeNotationService* relation = r ? FRelations.Contenu(r) : nullptr;
    return relation && relation->PeriodeActive;
}

bool TServiceRelationPeriodeNotationService::ExistePeriodeActiveCommune(uint32_t AService1, uint32_t AService2,
                                                                        TypeGenreNotation AGenre) const {
    TCardinalDynArray periodes;
    if (AGenre == TypeGenreNotation::Trimestrielle || AGenre == TypeGenreNotation::Semestrielle ||
        AGenre == TypeGenreNotation::Annuelle)
        periodes = FPeriodes.GetNumerosPeriodesOfficiellesDuGenre(AGenre);
    for (const TCardinalDynArray& liste : {periodes, FPeriodes.GetNumerosPeriodesNonOfficielles()})
        for (const uint32_t periode : liste)
            if (EstActive(periode, AService1) && EstActive(periode, AService2))
                return true;
    return false;
}

TCardinalDynArray TServiceRelationPeriodeNotationService::ServicesSansPeriodeActiveCommune(uint32_t AService) const {
    std::vector<uint32_t> services;
    auto rassembler = [&](uint32_t ADepuis) {
        TCardinalDynArray parties;
        FServices.GetNumerosServicesParties(ADepuis, parties);
        services.insert(services.end(), parties.begin(), parties.end());
    };
    rassembler(AService);
    TCardinalDynArray sousServices;
    FServices.GetNumerosSousServices(AService, sousServices);
    for (const uint32_t sousService : sousServices)
        rassembler(sousService);

    std::vector<uint32_t> resultat;
    for (const uint32_t service : services) {
        const TypeService* s = FServices.Contenu(service);
        if (!s || s->NumeroClasse == 0)
            continue;
        const uint32_t rattachement = FServices.GetNumeroServiceRattachement(service);
        if (rattachement == 0)
            continue;
        const uint32_t pere = FServices.GetNumeroServicePere(service);
        const TypeGenreNotation genre = FBaseAmb->Xi<TXiClasse>().GetGenreNotation(s->NumeroClasse);
        if (!ExistePeriodeActiveCommune(rattachement, pere, genre) &&
            std::find(resultat.begin(), resultat.end(), service) == resultat.end())
            resultat.push_back(service);
    }
    return TCardinalDynArray(std::span<const uint32_t>(resultat));
}

} // namespace vsm
