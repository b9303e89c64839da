#include "services/structure/ImplServiceAmb_Service.h"

#include "core/invocation/SerialisationAuto.h"
#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/queries/Requetes_Devoir.h"
#include "model/queries/Requetes_Groupe.h"
#include "model/queries/Requetes_ServiceNotation.h"
#include "model/tables/TableAmb_Devoir.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_RelationDevoirService.h"
#include "model/tables/TableAmb_RelationPeriodeNotationClasse.h"
#include "model/tables/TableAmb_RelationPeriodeNotationService.h"
#include "model/tables/TableAmb_RelationProfMetaMatiere.h"
#include "model/tables/TableAmb_Service.h"
#include "model/tables/TableAmb_SousMatiere.h"
#include "services/grades/IServiceDevoir.h"
#include "services/grades/IServiceRelationDevoirService.h"
#include "services/grades/IServiceRelationPeriodeNotationService.h"
#include "services/grades/IServiceRelationProfMetaMatiere.h"
#include "services/structure/ServicesStructure.h"
#include "store/xi/ExceptionsXi.h"

#include <algorithm>
#include <set>

namespace vsm {

TServiceService::TServiceService(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FBaseAmb(ABase), FServices(ABase->Xi<TXiService>()) {}

void TServiceService::DeclarerProxies() {
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceService>();
    TXiClientServeur_* services = &FServices;
    TXiClientServeur_* professeurs = FBaseAmb->TableDeNom("Professeur");
    // AService keeps the record serializer of the description: the tables do
    // not offer their stored layout to the invocation layer yet.
    LierNumerosArticles(info.get(),
                        {
                            {"Creer", "ATabNoCoEnseignant.Elements", professeurs},
                            {"Creer", "ANumeroCree", services},
                            {"CreerSousService", "ANumeroService", services},
                            {"CreerSousService", "ANumeroSousMatiere", FBaseAmb->TableDeNom("SousMatiere")},
                            {"CreerSousService", "ANumeroProfesseur", professeurs},
                            {"CreerSousService", "ANumeroCree", services},
                            {"CreerServicePartieGroupePourClasse", "ANumeroServiceGroupe", services},
                            {"CreerServicePartieGroupePourClasse", "ANumeroClasse", FBaseAmb->TableDeNom("Classe")},
                            {"CreerServicePartieGroupePourClasse", "ANumeroCree", services},
                            {"Modifier", "ANumeroService", services},
                            {"ModifierStatutCoEnseignement", "ANumeroService", services},
                            {"ModifierVolumeHoraire", "ANumeroService", services},
                            {"ModifierEstIssuDeCoEnseignement", "ANumeroService", services},
                            {"ModifierEstIssuDeCoEnseignementTableau", "ATableauServices.Elements", services},
                        });
    AjouterProxyGenerique(info, 10);
}

// ---- Creation ----------------------------------------------------------------

void TServiceService::Creer(TypeService& AService, const std::vector<uint32_t>& ATabNoCoEnseignant,
                            uint32_t& ANumeroCree) {
    ANumeroCree = FServices.Creer(AService);
    Completer(ANumeroCree, ATabNoCoEnseignant);
}

uint32_t TServiceService::CreerEtCompleter(TypeService AService, std::span<const uint32_t> ACoEnseignants) {
    const uint32_t numero = FServices.Creer(AService);
    Completer(numero, ACoEnseignants);
    return numero;
}

void TServiceService::Completer(uint32_t ANumero, std::span<const uint32_t> ACoEnseignants) {
    if (!FServices.ExisteArticle(ANumero))
        return;
    // The level a class without one takes from its name waits for the class
    // service's change of level and the level service's creation.

    TypeService service;
    FServices.LireArticle(ANumero, service);
    if (!EstServiceDeMatiere(service)) {
        ModifierVolumeHoraire(ANumero, TypeDuree());
    } else if (!EstServiceDeGroupeDansClasse(service) && service.IdentServicePere != service.Ident) {
        service.IdentServicePere = service.Ident;
        Modifier(ANumero, service);
    }

    CreerPartiesDuNouveauService(ANumero);

    FServices.LireArticle(ANumero, service);
    if (EstServiceDeMatiere(service) && service.EstEnCoEnseignement) {
        service.AfficherSousMatiere = true;
        service.AfficherMoyenneSousMatiere = false;
        service.AfficherProfResponsable = false;
        service.AfficherMatiereSousService = false;
        service.AfficherMatiereProfSurMemeLigne = false;
        service.AfficherProfSousMatiere = true;
        Modifier(ANumero, service);
        if (CreerSousServicesCoEnseignants(ANumero, service.NumeroProfesseur, ACoEnseignants) == 1)
            ModifierStatutCoEnseignement(ANumero, false);
    }

    CreerRelationsProfMetaMatiere(ANumero);
    CreerRelationsPeriodes(ANumero);

    FServices.LireArticle(ANumero, service);
    if (!EstServiceDeMatiere(service)) {
        const uint32_t pere = FServices.NumeroDIdent(service.IdentServicePere);
        if (pere && pere != ANumero && FServices.GetNombreSousServices(pere) == 1) {
            IPtr<IServiceRelationPeriodeNotationService> relations =
                ServiceRequis<IServiceRelationPeriodeNotationService>(ListeProxies());
            const TXiRelationPeriodeNotationService& table = FBaseAmb->Xi<TXiRelationPeriodeNotationService>();
            for (const uint32_t r : table.Numeros())
                if (table.Contenu(r)->NumeroService == pere)
                    relations->ModifierMoyenneParSousMatiere(r, true);
        }
    }
}

void TServiceService::CreerPartiesDuNouveauService(uint32_t ANumero) {
    const TypeService service = *FServices.Contenu(ANumero);
    if (service.NumeroClasse != 0)
        return;
    TypeService partie = service;
    partie.IdentServicePere = service.Ident;
    if (EstServiceDeMatiere(service)) {
        if (service.NumeroGroupe == 0)
            return;
        TCardinalDynArray classes;
        FBaseAmb->Requetes<TRequetesGroupe>().GetClassesDeGroupe(service.NumeroGroupe, classes);
        for (const uint32_t classe : classes) {
            partie.NumeroClasse = classe;
            CreerEtCompleter(partie, {});
        }
        return;
    }
    const uint32_t pere = FServices.NumeroDIdent(service.IdentServicePere);
    if (!pere || pere == ANumero)
        return;
    TCardinalDynArray fils;
    FServices.GetNumerosServicesParties(pere, fils);
    for (const uint32_t f : fils) {
        const uint32_t classe = FServices.Contenu(f)->NumeroClasse;
        if (FServices.ChercherService(service.GenreService, service.NumeroMatiere, classe, service.NumeroGroupe,
                                      service.NumeroProfesseur))
            continue;
        partie.NumeroClasse = classe;
        CreerEtCompleter(partie, {});
    }
}

void TServiceService::CreerRelationsProfMetaMatiere(uint32_t ANumero) {
    const TypeService& service = *FServices.Contenu(ANumero);
    const uint32_t professeur = service.NumeroProfesseur;
    const uint32_t metaMatiere = FServices.GetNumeroMetaMatiere(ANumero);
    // A subject outside every meta-subject, or a class without level, has
    // nothing to relate the teacher to: the relation would name no article.
    if (professeur != 0 && metaMatiere != 0) {
        TCardinalDynArray niveaux;
        FBaseAmb->Requetes<TRequetesServiceNotation>().GetNiveauxDuService(ANumero, niveaux);
        const TXiRelationProfMetaMatiere& relations = FBaseAmb->Xi<TXiRelationProfMetaMatiere>();
        for (const uint32_t niveau : niveaux) {
            if (niveau == 0 || relations.ChercherRelation(metaMatiere, niveau, professeur))
                continue;
            uint32_t cree = 0;
            ServiceRequis<IServiceRelationProfMetaMatiere>(ListeProxies())->Creer(professeur, metaMatiere, niveau, cree);
        }
    }
    // The level/meta-subject relation of a class service waits for the
    // level/meta-subject relation service.
}

void TServiceService::CreerRelationsPeriodes(uint32_t ANumero) {
    const TypeService service = *FServices.Contenu(ANumero);
    if (EstServiceDeGroupeDansClasse(service))
        return;
    IPtr<IServiceRelationPeriodeNotationService> relations =
        ServiceRequis<IServiceRelationPeriodeNotationService>(ListeProxies());
    const TXiRelationPeriodeNotationService& table = FBaseAmb->Xi<TXiRelationPeriodeNotationService>();
    uint32_t cree = 0;
    if (EstServiceDeMatiere(service) && !table.ChercherRelationService(0, ANumero))
        relations->Creer(0, ANumero, cree);
    // A new relation keeps the table's defaults for its activity and its
    // grades-above-10 option until the calendar-period logic decides them.
    for (const uint32_t periode : FBaseAmb->Xi<TXiPeriodeNotation>().Numeros())
        if (!table.ChercherRelationService(periode, ANumero))
            relations->Creer(periode, ANumero, cree);
}

// ---- Co-teaching ---------------------------------------------------------------

uint32_t TServiceService::CreerSousServicesCoEnseignants(uint32_t AService, uint32_t AResponsable,
                                                         std::span<const uint32_t> ACoEnseignants) {
    if (ACoEnseignants.empty())
        return 0;
    const TypeService service = *FServices.Contenu(AService);
    // The sub-subject named after the subject; making it when missing waits
    // for the sub-subject service.
    const TypeMatiere* matiere = FBaseAmb->Xi<TXiMatiere>().Contenu(service.NumeroMatiere);
    const uint32_t sousMatiere = matiere ? SousMatiereDeLibelle(service.NumeroMatiere, matiere->Libelle) : 0;
    if (!sousMatiere)
        return 0;

    std::vector<uint32_t> professeurs(ACoEnseignants.begin(), ACoEnseignants.end());
    if (FServices.GetNombreSousServices(AService) == 0) {
        std::erase(professeurs, AResponsable);
        professeurs.insert(professeurs.begin(), AResponsable);
    }
    const uint32_t pere = FServices.GetNumeroServicePere(AService);
    const bool avecDevoirs = ADesDevoirs(AService);
    uint32_t nombre = 0;
    for (const uint32_t professeur : professeurs) {
        try {
            uint32_t sousService = 0;
            CreerSousService(pere, sousMatiere, 0x100, avecDevoirs, professeur == AResponsable, professeur,
                             sousService);
            ModifierEstIssuDeCoEnseignement(sousService, true);
            ++nombre;
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& e) {
            // One teacher refused does not keep the others from their
            // sub-service; the refusal stays in the developer trace.
            DebugLogger().logln(QStringLiteral("Co-enseignement, professeur %1 : %2")
                                    .arg(professeur)
                                    .arg(QString::fromUtf8(e.what())));
        }
    }
    return nombre;
}

void TServiceService::FixerCoEnseignement(uint32_t AService, bool AEstEnCoEnseignement) {
    TypeService service;
    FServices.LireArticle(AService, service);
    if (EstServiceDeMatiere(service)) {
        service.EstEnCoEnseignement = AEstEnCoEnseignement;
        service.AfficherSousMatiere = true;
        service.AfficherMoyenneSousMatiere = !AEstEnCoEnseignement;
        service.AfficherProfResponsable = !AEstEnCoEnseignement;
        service.AfficherMatiereSousService = !AEstEnCoEnseignement;
        service.AfficherMatiereProfSurMemeLigne = !AEstEnCoEnseignement;
        service.AfficherProfSousMatiere = AEstEnCoEnseignement;
    }
    Modifier(AService, service);
}

// ---- Sub-services --------------------------------------------------------------

void TServiceService::CreerSousService(uint32_t ANumeroService, uint32_t ANumeroSousMatiere, uint16_t ACoefficient,
                                       bool ADeplacerDevoirs, bool ASurNouveauSousService,
                                       uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) {
    ExecuterEnTransaction([&] {
        FServices.VerifierArticle(ANumeroService);
        FBaseAmb->TableDeNom("Professeur")->VerifierArticle(ANumeroProfesseur);
        FBaseAmb->Xi<TXiSousMatiere>().VerifierArticle(ANumeroSousMatiere);
        ANumeroCree = 0;

        const uint32_t base =
            FServices.EstServiceDeGroupeDansClasse(ANumeroService) ? FServices.GetNumeroServicePere(ANumeroService)
                                                                   : ANumeroService;
        TypeService service;
        FServices.LireArticle(base, service);

        TCardinalDynArray devoirs;
        FBaseAmb->Requetes<TRequetesDevoir>().GetDevoirsDuService(base, TRequetesDevoir::cSansPeriodesCloturees, {},
                                                                 devoirs);
        if (!devoirs.empty() && !ADeplacerDevoirs)
            return;

        ANumeroCree = SousServiceDe(base, ANumeroSousMatiere, ACoefficient, ANumeroProfesseur, true);

        if (devoirs.empty())
            return;
        uint32_t cible = ANumeroCree;
        if (ASurNouveauSousService) {
            const TypeMatiere* matiere = FBaseAmb->Xi<TXiMatiere>().Contenu(service.NumeroMatiere);
            const uint32_t sousMatiere = matiere ? SousMatiereDeLibelle(service.NumeroMatiere, matiere->Libelle) : 0;
            // Making the sub-subject named after the subject waits for the
            // sub-subject service; without it the assessments have nowhere to go.
            if (!sousMatiere)
                throw EExceptionArticleInexistant(&FBaseAmb->Xi<TXiSousMatiere>(), 0);
            cible = SousServiceDe(base, sousMatiere, ACoefficient, 0, true);
        }
        DeplacerDevoirs(base, cible, true);
    });
}

uint32_t TServiceService::SousServiceDe(uint32_t ABase, uint32_t ANumeroSousMatiere, uint16_t ACoefficient,
                                        uint32_t ANumeroProfesseur, bool AReutiliser) {
    const TypeService base = *FServices.Contenu(ABase);
    if (AReutiliser) {
        if (const uint32_t existant = FServices.ChercherService(GS_SousMatiere, ANumeroSousMatiere, base.NumeroClasse,
                                                                base.NumeroGroupe, base.NumeroProfesseur)) {
            // A co-taught service gives each other teacher a sub-service of
            // their own.
            const TypeService& e = *FServices.Contenu(existant);
            const bool propreAuProfesseur = e.EstIssuDeCoEnseignement && e.NumeroProfesseur == ANumeroProfesseur;
            if (!(base.EstEnCoEnseignement && ANumeroProfesseur != 0 && !propreAuProfesseur))
                return existant;
        }
    }
    TypeService sousService = base;
    sousService.GenreService = GS_SousMatiere;
    sousService.IdentServicePere = base.Ident;
    sousService.NumeroMatiere = ANumeroSousMatiere;
    sousService.EstIssuDeCoEnseignement = base.EstEnCoEnseignement;
    sousService.EstEnCoEnseignement = false;
    if (ANumeroProfesseur != 0)
        sousService.NumeroProfesseur = ANumeroProfesseur;
    const uint32_t numero = CreerEtCompleter(sousService, {});
    AppliquerCoefficient(numero, ACoefficient);
    return numero;
}

bool TServiceService::EstNoteClotureePourService(uint32_t APeriode, uint32_t AService) const {
    const TXiRelationPeriodeNotationClasse& classes = FBaseAmb->Xi<TXiRelationPeriodeNotationClasse>();
    const uint32_t classe = FServices.Contenu(AService)->NumeroClasse;
    if (classe != 0)
        return classes.EstNoteCloturee(APeriode, classe);
    TCardinalDynArray parties;
    FServices.GetNumerosServicesParties(AService, parties);
    return std::any_of(parties.begin(), parties.end(), [&](uint32_t APartie) {
        return classes.EstNoteCloturee(APeriode, FServices.Contenu(APartie)->NumeroClasse);
    });
}

void TServiceService::AppliquerCoefficient(uint32_t ASousService, uint16_t ACoefficient) {
    const TXiRelationPeriodeNotationService& table = FBaseAmb->Xi<TXiRelationPeriodeNotationService>();
    IPtr<IServiceRelationPeriodeNotationService> relations;
    for (const uint32_t r : table.Numeros()) {
        const TypeRelationPeriodeNotationService& relation = *table.Contenu(r);
        if (relation.NumeroService != ASousService ||
            EstNoteClotureePourService(relation.NumeroPeriodeNotation, ASousService))
            continue;
        if (!relations)
            relations = ServiceRequis<IServiceRelationPeriodeNotationService>(ListeProxies());
        relations->ModifierCoefficientService(r, ACoefficient);
    }
}

// ---- Assessments ---------------------------------------------------------------

bool TServiceService::ADesDevoirs(uint32_t AService) const {
    const uint8_t options = FServices.GetNombreSousServices(AService) != 0
                                ? uint8_t(TRequetesDevoir::cAvecSousServices | TRequetesDevoir::cAvecServicesFils)
                                : uint8_t(0);
    TCardinalDynArray devoirs;
    FBaseAmb->Requetes<TRequetesDevoir>().GetDevoirsDuService(AService, options, {}, devoirs);
    return !devoirs.empty();
}

void TServiceService::DeplacerDevoirs(uint32_t ASource, uint32_t ACible, bool APeriodesOuvertes) {
    TCardinalDynArray relations;
    FBaseAmb->Requetes<TRequetesDevoir>().GetRelationsDevoirsDuService(
        ASource, APeriodesOuvertes ? TRequetesDevoir::cSansPeriodesCloturees : uint8_t(0), {}, relations);
    if (relations.empty())
        return;
    const TypeService cible = *FServices.Contenu(ACible);
    const TXiRelationDevoirService& table = FBaseAmb->Xi<TXiRelationDevoirService>();
    IPtr<IServiceDevoir> devoirs = ServiceRequis<IServiceDevoir>(ListeProxies());
    IPtr<IServiceRelationDevoirService> liens = ServiceRequis<IServiceRelationDevoirService>(ListeProxies());
    for (const uint32_t r : relations) {
        const TypeRelationDevoirService relation = *table.Contenu(r);
        if (EstServiceDeGroupeDansClasse(cible))
            continue;
        devoirs->ModifierService(relation.NumeroDevoir, ACible);
        if (cible.NumeroGroupe == 0) {
            liens->ModifierService(r, ACible);
        } else if (cible.NumeroClasse == 0) {
            // A group service: the relation goes to its part in the class of
            // the relation's service.
            const TypeService* actuel = FServices.Contenu(relation.NumeroService);
            if (!actuel)
                continue;
            const uint32_t partie = FServices.ChercherService(cible.GenreService, cible.NumeroMatiere,
                                                              actuel->NumeroClasse, cible.NumeroGroupe,
                                                              cible.NumeroProfesseur);
            if (partie && FServices.Contenu(partie)->IdentServicePere == cible.Ident)
                liens->ModifierService(r, partie);
        }
    }
}

void TServiceService::CreerServicePartieGroupePourClasse(uint32_t ANumeroServiceGroupe, uint32_t ANumeroClasse,
                                                         uint32_t& ANumeroCree) {
    ExecuterEnTransaction([&] {
        TypeService groupe;
        FServices.LireArticle(ANumeroServiceGroupe, groupe);
        if (groupe.NumeroGroupe == 0 || groupe.NumeroClasse != 0)
            return;
        const TXiClasse& classes = FBaseAmb->Xi<TXiClasse>();
        classes.VerifierArticle(ANumeroClasse);
        const TypeGenreNotation genreNotation = classes.Contenu(ANumeroClasse)->GenreNotation;

        TypeService partie = groupe;
        partie.IdentServicePere = groupe.Ident;
        partie.NumeroClasse = ANumeroClasse;
        const uint32_t numero = CreerEtCompleter(partie, {});

        const TRequetesServiceNotation& requetes = FBaseAmb->Requetes<TRequetesServiceNotation>();
        const TXiPeriodeNotation& periodes = FBaseAmb->Xi<TXiPeriodeNotation>();
        const TXiDevoir& devoirs = FBaseAmb->Xi<TXiDevoir>();
        const TXiRelationDevoirService& table = FBaseAmb->Xi<TXiRelationDevoirService>();
        IPtr<IServiceRelationDevoirService> liens = ServiceRequis<IServiceRelationDevoirService>(ListeProxies());

        std::vector<TypeRelationDevoirService> relations;
        for (const uint32_t r : table.Numeros())
            if (table.Contenu(r)->NumeroService == ANumeroServiceGroupe)
                relations.push_back(*table.Contenu(r));
        std::set<uint32_t> vus;
        for (const TypeRelationDevoirService& relation : relations) {
            if (!vus.insert(relation.NumeroDevoir).second)
                continue;
            const TDateTime date = devoirs.Contenu(relation.NumeroDevoir)->DateDevoir;
            auto equivalente = [&](uint32_t APeriode) {
                if (APeriode != 0 && periodes.EstPeriodeOfficielle(APeriode))
                    requetes.GetPeriodeEquivalente(APeriode, genreNotation, date);
                return APeriode;
            };
            const uint32_t principale = equivalente(relation.NumeroPeriodeNotationPrincipale);
            uint32_t secondaire = equivalente(relation.NumeroPeriodeNotationSecondaire);
            if (secondaire == principale)
                secondaire = 0;
            uint32_t cree = 0;
            liens->AffecterDevoirAuService(relation.NumeroDevoir, numero, principale, secondaire, cree);
        }
        for (const uint32_t d : devoirs.Numeros()) {
            const TypeDevoir& devoir = *devoirs.Contenu(d);
            if (devoir.NumeroService != ANumeroServiceGroupe || vus.count(d))
                continue;
            uint32_t cree = 0;
            liens->AffecterDevoirAuService(d, numero, requetes.GetPeriodeDeClasseALaDate(ANumeroClasse, devoir.DateDevoir),
                                           0, cree);
        }
        ANumeroCree = numero;
    });
}

// ---- Changes used by creation ---------------------------------------------------

void TServiceService::Modifier(uint32_t ANumeroService, TypeService& AService) {
    TypeService actuel;
    FServices.LireArticle(ANumeroService, actuel);
    AService.Ident = actuel.Ident;
    FServices.Modifier(ANumeroService, AService);
}

void TServiceService::ModifierStatutCoEnseignement(uint32_t ANumeroService, bool AEstEnCoEnseignement) {
    ExecuterEnTransaction([&] {
        FixerCoEnseignement(ANumeroService, AEstEnCoEnseignement);
        if (FServices.EstSansClasse(ANumeroService)) {
            TCardinalDynArray parties;
            FServices.GetNumerosServicesParties(ANumeroService, parties);
            for (const uint32_t partie : parties)
                FixerCoEnseignement(partie, AEstEnCoEnseignement);
        }
        TCardinalDynArray sousServices;
        FServices.GetNumerosSousServices(ANumeroService, sousServices);
        ModifierEstIssuDeCoEnseignementTableau(std::vector<uint32_t>(sousServices.begin(), sousServices.end()),
                                               AEstEnCoEnseignement, OOT_AnnulerSiErreur);
    });
}

void TServiceService::ModifierVolumeHoraire(uint32_t ANumeroService, const TypeDuree& AVolumeHoraire) {
    ModifierArticle(FServices, ANumeroService, [&](TypeService& AService) { AService.VolumeHoraire = AVolumeHoraire; });
}

void TServiceService::ModifierEstIssuDeCoEnseignement(uint32_t ANumeroService, bool AEstIssuDeCoEnseignement) {
    TypeService service;
    FServices.LireArticle(ANumeroService, service);
    service.EstIssuDeCoEnseignement = AEstIssuDeCoEnseignement;
    FServices.Modifier(ANumeroService, service);
}

IPtr<IResultat> TServiceService::ModifierEstIssuDeCoEnseignementTableau(const std::vector<uint32_t>& ATableauServices,
                                                                        bool AEstIssuDeCoEnseignement,
                                                                        TypeOptionOperationTableau AOption) {
    return ExecuterSurTableau(
        CreerResultatModificationTableauPartielle(), &FServices, ATableauServices, AOption,
        [&](uint32_t ANumero) { ModifierEstIssuDeCoEnseignement(ANumero, AEstIssuDeCoEnseignement); }, false);
}

// ---- Lookups -------------------------------------------------------------------

uint32_t TServiceService::SousMatiereDeLibelle(uint32_t AMatiere, const QString& ALibelle) const {
    if (ALibelle.isEmpty())
        return 0;
    TXiSousMatiere& sousMatieres = FBaseAmb->Xi<TXiSousMatiere>();
    const uint32_t numero = sousMatieres.ChercherSousMatiere(AMatiere, ALibelle);
    // The lookup ignores case; the sub-subject must carry the label exactly.
    return numero && sousMatieres.Contenu(numero)->Libelle == ALibelle ? numero : 0;
}

} // namespace vsm
