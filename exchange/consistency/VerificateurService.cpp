#include "exchange/consistency/VerificateurService.h"

#include "core/journal/DebugLogger.h"
#include "exchange/consistency/ServicesVerification.h"
#include "model/queries/Requetes_Groupe.h"
#include "model/queries/Requetes_ServiceNotation.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_RelationNiveauMetaMatiere.h"
#include "model/tables/TableAmb_RelationPeriodeNotationService.h"
#include "model/tables/TableAmb_RelationProfMetaMatiere.h"
#include "model/tables/TableAmb_Service.h"
#include "model/tables/TableAmb_SousMatiere.h"
#include "platform/rtl/Format.h"
#include "services/grades/IServiceRelationPeriodeNotationService.h"
#include "services/grades/IServiceRelationProfMetaMatiere.h"

namespace vsm {

namespace {

void Tracer(const QString& AContexte, const Exception& AException) {
    DebugLogger().logln(AContexte + QStringLiteral(" : ") + AException.Message());
}

TXiService& Services(TBaseXiAmb& ABase) { return ABase.Xi<TXiService>(); }

// The service of an ident; 0 for ident 0 or no live service.
uint32_t NumeroDIdentService(const TXiService& AServices, uint32_t AIdent) {
    const uint32_t numero = AIdent == 0 ? 0 : AServices.NumeroDIdent(AIdent);
    return AServices.ExisteArticle(numero) ? numero : 0;
}

uint32_t IdentDeService(const TXiService& AServices, uint32_t ANumero) {
    const TypeService* s = AServices.Contenu(ANumero);
    return s ? s->Ident : 0;
}

uint32_t MatiereMereDeSousMatiere(TBaseXiAmb& ABase, uint32_t ASousMatiere) {
    const TypeSousMatiere* sm = ABase.Xi<TXiSousMatiere>().Contenu(ASousMatiere);
    return sm ? sm->NumeroMatiereMere : 0;
}

// The subject of a subject service; the mother subject of a sub-service's sub-subject.
uint32_t MatiereDeService(TBaseXiAmb& ABase, const TypeService& AService) {
    return AService.GenreService == GS_Matiere ? AService.NumeroMatiere
                                               : MatiereMereDeSousMatiere(ABase, AService.NumeroMatiere);
}

IPtr<IErreur> Chainer(IPtr<IErreur> AErreur, IPtr<IErreur> ASuite) {
    if (!AErreur)
        return ASuite;
    if (ASuite)
        AErreur->AjouterResultat(ASuite.get());
    return AErreur;
}

} // namespace

QString LibelleServiceVerification(TBaseXiAmb& ABase, uint32_t AService) {
    const TypeService* s = Services(ABase).Contenu(AService);
    if (!s)
        return QString();
    QString matiere;
    if (s->GenreService == GS_Matiere) {
        if (const TypeMatiere* m = ABase.Xi<TXiMatiere>().Contenu(s->NumeroMatiere))
            matiere = m->Libelle;
    } else if (const TypeSousMatiere* sm = ABase.Xi<TXiSousMatiere>().Contenu(s->NumeroMatiere)) {
        matiere = sm->Libelle;
    }
    QString ressource;
    if (s->NumeroGroupe != 0) {
        if (const TypeGroupe* g = ABase.Xi<TXiGroupe>().Contenu(s->NumeroGroupe))
            ressource = g->NomTEV;
    }
    if (s->NumeroClasse != 0) {
        if (const TypeClasse* c = ABase.Xi<TXiClasse>().Contenu(s->NumeroClasse))
            ressource = ressource.isEmpty() ? c->Nom : ressource + QStringLiteral(" / ") + c->Nom;
    }
    return ressource.isEmpty() ? matiere : matiere + QStringLiteral(" - ") + ressource;
}

// ---- Teacher -----------------------------------------------------------------------------------

IPtr<IErreur> TVerificateurProfesseurDeService::Tester(uint32_t ANumero, IOptionsVerification*) {
    const TypeService* s = Services(*FBaseAmb).Contenu(ANumero);
    if (!s || s->NumeroClasse == 0 || FBaseAmb->Xi<TXiProfesseur>().ExisteArticle(s->NumeroProfesseur))
        return nullptr;
    return GenerationErreurStandard(QStringLiteral("Erreur de référencement sur le numéro professeur"), ANumero);
}

void TVerificateurProfesseurDeService::CorrigerArticle(void* AArticle) {
    TypeService& s = *static_cast<TypeService*>(AArticle);
    const TypeClasse* classe = FBaseAmb->Xi<TXiClasse>().Contenu(s.NumeroClasse);
    s.NumeroProfesseur = classe ? classe->NumeroProfPrincipal : 0;
}

// ---- Parent ------------------------------------------------------------------------------------

IPtr<IErreur> TVerificateurServicePereDeService::Tester(uint32_t ANumero, IOptionsVerification*) {
    FIdentServicePereCorrige = 0;
    FAutoriseCreation = false;
    const TXiService& services = Services(*FBaseAmb);
    const TypeService* contenu = services.Contenu(ANumero);
    if (!contenu)
        return nullptr;
    const TypeService s = *contenu;
    const TypeService* pere = services.Contenu(NumeroDIdentService(services, s.IdentServicePere));
    QString message;
    if (EstServiceDeGroupeDansClasse(s)) {
        const bool correct = pere && pere->GenreService == s.GenreService && pere->NumeroGroupe == s.NumeroGroupe &&
                             pere->NumeroProfesseur == s.NumeroProfesseur && pere->NumeroMatiere == s.NumeroMatiere &&
                             pere->NumeroClasse == 0;
        if (correct)
            return nullptr;
        message = QStringLiteral("Vérification : Erreur de référencement service père du service partie");
        FIdentServicePereCorrige = IdentDeService(
            services, services.ChercherService(s.GenreService, s.NumeroMatiere, 0, s.NumeroGroupe, s.NumeroProfesseur));
    } else if (s.GenreService == GS_SousMatiere) {
        const bool correct = pere && pere->GenreService == GS_Matiere && pere->NumeroClasse == s.NumeroClasse &&
                             pere->NumeroGroupe == s.NumeroGroupe;
        if (correct)
            return nullptr;
        message = QStringLiteral(
            "Vérification : Erreur de référencement service père du sous-service en classe / groupe entier(e)");
        FIdentServicePereCorrige = IdentDeService(
            services, services.ChercherService(GS_Matiere, MatiereMereDeSousMatiere(*FBaseAmb, s.NumeroMatiere),
                                               s.NumeroClasse, s.NumeroGroupe, s.NumeroProfesseur));
        FAutoriseCreation = FIdentServicePereCorrige == 0;
    } else {
        if (s.IdentServicePere == s.Ident)
            return nullptr;
        message = QStringLiteral(
            "Vérification : Erreur d'autoréférencement service père pour un service classe / groupe entier(e)");
        FIdentServicePereCorrige = s.Ident;
    }
    return GenerationErreurStandard(
        Format(QStringLiteral("%s %s"), {message, LibelleServiceVerification(*FBaseAmb, ANumero)}), ANumero);
}

IPtr<IErreur> TVerificateurServicePereDeService::Corriger(uint32_t ANumero, IOptionsVerification* AOptions) {
    Arreter(AOptions);
    TXiService& services = Services(*FBaseAmb);
    // The service layer's creation and rewrite of services is written here
    // straight into the table; failures leave the service as it was.
    try {
        TypeService s;
        services.LireArticle(ANumero, s);
        if (FIdentServicePereCorrige == 0 && FAutoriseCreation) {
            TypeService pere = s;
            pere.Ident = 0;
            pere.GenreService = GS_Matiere;
            pere.NumeroMatiere = MatiereMereDeSousMatiere(*FBaseAmb, s.NumeroMatiere);
            pere.IdentServicePere = 0;
            pere.IdentServiceRattachement = 0;
            TTransactionCorrection transaction(FBaseAmb);
            const uint32_t cree = services.Creer(pere);
            services.LireArticle(cree, pere);
            pere.IdentServicePere = pere.Ident;
            services.Modifier(cree, pere);
            transaction.Valider();
            FIdentServicePereCorrige = pere.Ident;
        }
        s.IdentServicePere = FIdentServicePereCorrige;
        services.Modifier(ANumero, s);
    } catch (const Exception& e) {
        Tracer(QStringLiteral("Correction du service père du service %1").arg(ANumero), e);
    }
    if (FIdentServicePereCorrige > 0)
        return GenerationErreurStandard(QStringLiteral("Correction de l'ident pére du service effectué"), ANumero);
    // A service that carries grades is kept: deleting it would take the
    // students' grades with it.
    const QString nonCorrige = QStringLiteral("Non Correction et non suppression de l'ident pére du service");
    if (FBaseAmb->Requetes<TRequetesServiceNotation>().ServiceADesNotes(ANumero))
        return GenerationErreurStandard(nonCorrige, ANumero);
    try {
        services.Supprimer(ANumero);
    } catch (const Exception& e) {
        Tracer(QStringLiteral("Suppression du service %1").arg(ANumero), e);
        return GenerationErreurStandard(nonCorrige, ANumero);
    }
    return GenerationErreurStandard(
        QStringLiteral("Suppression du service car non correction de l'ident pére du service"), ANumero);
}

// ---- Class of a part service ---------------------------------------------------------------------

IPtr<IErreur> TVerificateurClasseDeServicePartie::Tester(uint32_t ANumero, IOptionsVerification*) {
    const TypeService* s = Services(*FBaseAmb).Contenu(ANumero);
    if (!s || !EstServiceDeGroupeDansClasse(*s))
        return nullptr;
    TCardinalDynArray classes;
    FBaseAmb->Requetes<TRequetesGroupe>().GetClassesDeGroupe(s->NumeroGroupe, classes);
    for (uint32_t classe : classes)
        if (classe == s->NumeroClasse)
            return nullptr;
    return GenerationErreurStandard(
        QStringLiteral("La classe du service partie ne fait pas partie des classes du groupe du service"), ANumero);
}

// ---- Level and meta-subject ------------------------------------------------------------------------

namespace {

// The level and meta-subject a subject service with a class needs linked;
// false when it needs none or already has it.
bool RelationNiveauMetaMatiereManquante(TBaseXiAmb& ABase, uint32_t AService, uint32_t& ANiveau, uint32_t& AMeta) {
    const TypeService* s = Services(ABase).Contenu(AService);
    if (!s || s->GenreService != GS_Matiere || s->NumeroClasse == 0)
        return false;
    const TypeMatiere* matiere = ABase.Xi<TXiMatiere>().Contenu(s->NumeroMatiere);
    const TypeClasse* classe = ABase.Xi<TXiClasse>().Contenu(s->NumeroClasse);
    if (!matiere || !classe || matiere->NumeroMetaMatiere == 0)
        return false;
    ANiveau = classe->NumeroNiveau;
    AMeta = matiere->NumeroMetaMatiere;
    return ABase.Xi<TXiRelationNiveauMetaMatiere>().ChercherParMetaMatiereEtNiveau(AMeta, ANiveau) == 0;
}

} // namespace

IPtr<IErreur> TVerificateurExistenceRelationNiveauMetaMatiereDeService::Tester(uint32_t ANumero,
                                                                               IOptionsVerification*) {
    uint32_t niveau = 0, meta = 0;
    if (!RelationNiveauMetaMatiereManquante(*FBaseAmb, ANumero, niveau, meta))
        return nullptr;
    return GenerationErreurStandard(QStringLiteral("RelationNiveauMetamatière manquante"), ANumero);
}

IPtr<IErreur> TVerificateurExistenceRelationNiveauMetaMatiereDeService::Corriger(uint32_t ANumero,
                                                                                 IOptionsVerification* AOptions) {
    if (CorrectionsEpuisees(AOptions))
        return nullptr;
    uint32_t niveau = 0, meta = 0;
    if (RelationNiveauMetaMatiereManquante(*FBaseAmb, ANumero, niveau, meta)) {
        // The level/meta-subject link is written straight into its table.
        TXiRelationNiveauMetaMatiere& relations = FBaseAmb->Xi<TXiRelationNiveauMetaMatiere>();
        TypeRelationNiveauMetaMatiere r;
        relations.InitialiserArticle(r);
        r.NumeroNiveau = niveau;
        r.NumeroMetaMatiere = meta;
        relations.Creer(r);
    }
    ReTester(AOptions);
    return nullptr;
}

// ---- Part services of a group service ----------------------------------------------------------------

IPtr<IErreur> TVerificateurServicesPartiesDeServiceEnGroupe::Tester(uint32_t ANumero, IOptionsVerification*) {
    FListeClasses.Clear();
    const TXiService& services = Services(*FBaseAmb);
    const TypeService* s = services.Contenu(ANumero);
    if (!s || s->NumeroGroupe == 0 || s->NumeroClasse != 0)
        return nullptr;
    TCardinalDynArray classes;
    FBaseAmb->Requetes<TRequetesGroupe>().GetClassesDeGroupe(s->NumeroGroupe, classes);
    for (uint32_t classe : classes)
        if (services.ChercherService(s->GenreService, s->NumeroMatiere, classe, s->NumeroGroupe, s->NumeroProfesseur) ==
            0)
            FListeClasses.Add(classe);
    if (FListeClasses.IsEmpty())
        return nullptr;
    return GenerationErreurStandard(
        Format(QStringLiteral("%s %s"), {QStringLiteral("Service partie manquant pour le service"),
                                         LibelleServiceVerification(*FBaseAmb, ANumero)}),
        ANumero);
}

IPtr<IErreur> TVerificateurServicesPartiesDeServiceEnGroupe::Corriger(uint32_t ANumero,
                                                                      IOptionsVerification* AOptions) {
    Arreter(AOptions);
    TXiService& services = Services(*FBaseAmb);
    const TypeService* contenu = services.Contenu(ANumero);
    if (!contenu)
        return nullptr;
    const TypeService serviceGroupe = *contenu;
    IPtr<IErreur> resultat;
    // The class-part service is the group service's share for the class, written
    // straight into the table.
    for (int32_t i = 0; i < FListeClasses.Count(); ++i) {
        TypeService partie = serviceGroupe;
        partie.Ident = 0;
        partie.NumeroClasse = FListeClasses[i];
        partie.IdentServicePere = serviceGroupe.Ident;
        partie.IdentServiceRattachement = 0;
        try {
            const uint32_t cree = services.Creer(partie);
            resultat = Chainer(resultat, GenerationErreurStandard(
                                             Format(QStringLiteral("%s %s"),
                                                    {QStringLiteral("Création du service partie depuis un service en "
                                                                    "groupe entier"),
                                                     LibelleServiceVerification(*FBaseAmb, cree)}),
                                             ANumero));
        } catch (const Exception& e) {
            Tracer(QStringLiteral("Création du service partie du service %1").arg(ANumero), e);
        }
    }
    return resultat;
}

// ---- Sub-subject of a sub-service ---------------------------------------------------------------------

IPtr<IErreur> TVerificateurMatiereMereDeSousService::Tester(uint32_t ANumero, IOptionsVerification*) {
    FNumeroMatiereMere = 0;
    const TXiService& services = Services(*FBaseAmb);
    const TypeService* s = services.Contenu(ANumero);
    if (!s || s->GenreService != GS_SousMatiere)
        return nullptr;
    const TypeService* pere = services.Contenu(NumeroDIdentService(services, s->IdentServicePere));
    // A sub-service without parent is the parent check's.
    if (!pere || pere == s)
        return nullptr;
    FNumeroMatiereMere = MatiereDeService(*FBaseAmb, *pere);
    if (MatiereMereDeSousMatiere(*FBaseAmb, s->NumeroMatiere) == FNumeroMatiereMere)
        return nullptr;
    return GenerationErreurStandard(
        Format(QStringLiteral("%s %s"), {QStringLiteral("La sous-matière n'existe pas dans la matière du service"),
                                         LibelleServiceVerification(*FBaseAmb, ANumero)}),
        ANumero);
}

IPtr<IErreur> TVerificateurMatiereMereDeSousService::Corriger(uint32_t ANumero, IOptionsVerification* AOptions) {
    Arreter(AOptions);
    TXiService& services = Services(*FBaseAmb);
    TXiSousMatiere& sousMatieres = FBaseAmb->Xi<TXiSousMatiere>();
    // Sub-subjects and the service's subject are written straight into their tables.
    try {
        TypeService s;
        services.LireArticle(ANumero, s);
        const TypeSousMatiere* actuelle = sousMatieres.Contenu(s.NumeroMatiere);
        if (actuelle && FNumeroMatiereMere != 0) {
            const QString libelle = actuelle->Libelle;
            uint32_t sousMatiere = 0;
            for (uint32_t n : sousMatieres.Numeros()) {
                const TypeSousMatiere* sm = sousMatieres.Contenu(n);
                if (sm->NumeroMatiereMere == FNumeroMatiereMere && sm->Libelle == libelle) {
                    sousMatiere = n;
                    break;
                }
            }
            TTransactionCorrection transaction(FBaseAmb);
            if (sousMatiere == 0) {
                TypeSousMatiere nouvelle;
                sousMatieres.InitialiserArticle(nouvelle);
                nouvelle.NumeroMatiereMere = FNumeroMatiereMere;
                nouvelle.Libelle = libelle;
                sousMatiere = sousMatieres.Creer(nouvelle);
            }
            s.NumeroMatiere = sousMatiere;
            services.Modifier(ANumero, s);
            transaction.Valider();
            return nullptr;
        }
    } catch (const Exception& e) {
        Tracer(QStringLiteral("Sous-matière du sous-service %1").arg(ANumero), e);
    }
    return GenerationErreurStandard(QStringLiteral("Correction de la sous matière du sous-service"), ANumero);
}

// ---- Teacher of the class-part services --------------------------------------------------------------------------

IPtr<IErreur> TVerificateurProfesseurServicesPartiesDeServiceEnGroupe::Tester(uint32_t ANumero, IOptionsVerification*) {
    const TXiService& services = Services(*FBaseAmb);
    const TypeService* s = services.Contenu(ANumero);
    if (!s)
        return nullptr;
    TCardinalDynArray parties;
    services.GetNumerosServicesParties(ANumero, parties);
    for (uint32_t partie : parties) {
        const TypeService* p = services.Contenu(partie);
        if (p && p->NumeroProfesseur != s->NumeroProfesseur)
            return GenerationErreurStandard(
                Format(QStringLiteral("%s %s"),
                       {QStringLiteral("Professeur différent du service en groupe pour le service partie"),
                        LibelleServiceVerification(*FBaseAmb, ANumero)}),
                ANumero);
    }
    return nullptr;
}

IPtr<IErreur> TVerificateurProfesseurServicesPartiesDeServiceEnGroupe::Corriger(uint32_t ANumero,
                                                                                IOptionsVerification* AOptions) {
    Arreter(AOptions);
    TXiService& services = Services(*FBaseAmb);
    const TypeService* s = services.Contenu(ANumero);
    if (!s || s->NumeroGroupe == 0 || s->NumeroClasse != 0)
        return nullptr;
    const uint32_t professeur = s->NumeroProfesseur;
    TCardinalDynArray parties;
    services.GetNumerosServicesParties(ANumero, parties);
    for (uint32_t partie : parties) {
        TypeService p;
        if (!services.LireArticleSiExiste(partie, p) || p.NumeroProfesseur == professeur)
            continue;
        p.NumeroProfesseur = professeur;
        try {
            services.Modifier(partie, p);
        } catch (const Exception& e) {
            Tracer(QStringLiteral("Professeur du service partie %1").arg(partie), e);
        }
    }
    return nullptr;
}

// ---- Attachment ------------------------------------------------------------------------------------------------

IPtr<IErreur> TVerificateurServiceDeRattachement::Tester(uint32_t ANumero, IOptionsVerification*) {
    const TXiService& services = Services(*FBaseAmb);
    const TypeService* s = services.Contenu(ANumero);
    if (!s || s->IdentServiceRattachement == 0)
        return nullptr;
    QString message;
    if (s->GenreService == GS_SousMatiere) {
        message = QStringLiteral("Le service possède un service de rattachement alors qu'il est un sous service.");
    } else if (EstServiceDeGroupeDansClasse(*s)) {
        const TypeService* rattache = services.Contenu(NumeroDIdentService(services, s->IdentServiceRattachement));
        if (rattache && rattache->NumeroGroupe != 0)
            message = QStringLiteral("Le service rattaché au service n'est pas un service en classe entière.");
        else if (rattache && rattache->GenreService == GS_SousMatiere)
            message = QStringLiteral("Le service rattaché au service est un sous service.");
    } else {
        message =
            QStringLiteral("Le service possède un service de rattachement alors qu'il n'est pas un service partie.");
    }
    return message.isEmpty() ? nullptr : GenerationErreurStandard(message, ANumero);
}

void TVerificateurServiceDeRattachement::CorrigerArticle(void* AArticle) {
    static_cast<TypeService*>(AArticle)->IdentServiceRattachement = 0;
}

// ---- Teacher and meta-subject ----------------------------------------------------------------------------------

IPtr<IErreur> TVerificateurRelationProfMetaMatiereDeService::Tester(uint32_t ANumero, IOptionsVerification*) {
    FEnsembleNiveaux.Clear();
    FNumeroMeta = 0;
    FNumeroProf = 0;
    const TXiService& services = Services(*FBaseAmb);
    const TypeService* s = services.Contenu(ANumero);
    if (!s || s->NumeroProfesseur == 0)
        return nullptr;
    const uint32_t meta = services.GetNumeroMetaMatiere(ANumero);
    if (meta == 0)
        return nullptr;
    TCardinalDynArray niveaux;
    FBaseAmb->Requetes<TRequetesServiceNotation>().GetNiveauxDuService(ANumero, niveaux);
    const TXiRelationProfMetaMatiere& relations = FBaseAmb->Xi<TXiRelationProfMetaMatiere>();
    for (uint32_t niveau : niveaux)
        if (relations.ChercherRelation(meta, niveau, s->NumeroProfesseur) == 0)
            FEnsembleNiveaux.Add(niveau);
    if (FEnsembleNiveaux.IsEmpty())
        return nullptr;
    FNumeroMeta = meta;
    FNumeroProf = s->NumeroProfesseur;
    return GenerationErreurStandard(
        QStringLiteral("Le professeur du service n'est pas lié à la méta-matière du service"), ANumero);
}

IPtr<IErreur> TVerificateurRelationProfMetaMatiereDeService::Corriger(uint32_t ANumero,
                                                                      IOptionsVerification* AOptions) {
    Arreter(AOptions);
    // Through the teachers' statistics service when the base offers one, else
    // straight into its table.
    IPtr<IServiceRelationProfMetaMatiere> service;
    TListeProxiesServicesInvocables* liste = nullptr;
    if (IPtr<IAccesListeProxies> acces = Supports<IAccesListeProxies>(FBaseAmb->ListeProxies()))
        liste = acces->ListeProxies();
    if (liste && liste->ProxyRecense(IServiceRelationProfMetaMatiere::IID))
        service = ServiceRequis<IServiceRelationProfMetaMatiere>(liste);
    TXiRelationProfMetaMatiere& relations = FBaseAmb->Xi<TXiRelationProfMetaMatiere>();
    int64_t crees = 0;
    for (int32_t i = 0; i < FEnsembleNiveaux.Count(); ++i) {
        try {
            uint32_t cree = 0;
            if (service) {
                service->Creer(FNumeroProf, FNumeroMeta, FEnsembleNiveaux[i], cree);
            } else {
                TypeRelationProfMetaMatiere r;
                relations.InitialiserArticle(r);
                r.NumeroProfesseur = FNumeroProf;
                r.NumeroMetaMatiere = FNumeroMeta;
                r.NumeroNiveau = FEnsembleNiveaux[i];
                relations.Creer(r);
            }
            ++crees;
        } catch (const Exception& e) {
            Tracer(QStringLiteral("Lien professeur et méta-matière du service %1").arg(ANumero), e);
        }
    }
    if (crees == 0)
        return nullptr;
    return GenerationErreurStandard(Format(QStringLiteral("Créations de %d relations prof-méta-matières"), {crees}),
                                    ANumero);
}

// ---- Grading periods of sub-services and co-taught services ------------------------------------------------------

IPtr<IErreur> TVerificateurPeriodeNotationDeSousService::Tester(uint32_t ANumero, IOptionsVerification*) {
    FListeRelationsACreer.clear();
    FListeRelationsAActiver.Clear();
    const TXiService& services = Services(*FBaseAmb);
    const TXiRelationPeriodeNotationService& relations = FBaseAmb->Xi<TXiRelationPeriodeNotationService>();
    const TypeService* s = services.Contenu(ANumero);
    if (!s)
        return nullptr;
    QString message;
    if (s->GenreService == GS_SousMatiere) {
        const uint32_t pere = NumeroDIdentService(services, s->IdentServicePere);
        if (pere == 0 || pere == ANumero)
            return nullptr;
        TCardinalDynArray siennes;
        relations.ListerRelationsDeService(ANumero, siennes);
        for (uint32_t numero : siennes) {
            const TypeRelationPeriodeNotationService r = *relations.Contenu(numero);
            const uint32_t duPere = relations.ChercherParPeriodeEtService(r.NumeroPeriodeNotation, pere);
            if (duPere == 0) {
                TypeRelationPeriodeNotationService copie = r;
                copie.Ident = 0;
                copie.NumeroService = pere;
                FListeRelationsACreer.push_back(copie);
                message = QStringLiteral("Période de notation éronnée pour le sous service");
                break;
            }
            if (r.PeriodeActive && !relations.Contenu(duPere)->PeriodeActive) {
                FListeRelationsAActiver.Add(duPere);
                message = QStringLiteral("Période active de notation differente de son service pour le sous service");
            }
        }
    } else if (s->EstEnCoEnseignement) {
        TCardinalDynArray siennes, sousServices;
        relations.ListerRelationsDeService(ANumero, siennes);
        services.GetNumerosSousServices(ANumero, sousServices);
        for (uint32_t numero : siennes) {
            const TypeRelationPeriodeNotationService* r = relations.Contenu(numero);
            if (!r->PeriodeActive)
                continue;
            for (uint32_t sousService : sousServices) {
                const uint32_t n = relations.ChercherParPeriodeEtService(r->NumeroPeriodeNotation, sousService);
                if (n != 0 && !relations.Contenu(n)->PeriodeActive)
                    FListeRelationsAActiver.Add(n);
            }
        }
        if (!FListeRelationsAActiver.IsEmpty())
            message = QStringLiteral("Le service en co-enseignement possède des périodes de notations actives qui ne "
                                     "sont pas activées pour ses sous-services.");
    }
    return message.isEmpty() ? nullptr : GenerationErreurStandard(message, ANumero);
}

IPtr<IErreur> TVerificateurPeriodeNotationDeSousService::Corriger(uint32_t ANumero, IOptionsVerification* AOptions) {
    Arreter(AOptions);
    IPtr<IServiceRelationPeriodeNotationService> service;
    try {
        service = ServiceDeBase<IServiceRelationPeriodeNotationService>(*FBaseAmb);
    } catch (const Exception& e) {
        Tracer(QStringLiteral("Périodes de notation du service %1").arg(ANumero), e);
    }
    QString message;
    int64_t reussis = 0, echecs = 0;
    for (TypeRelationPeriodeNotationService& relation : FListeRelationsACreer) {
        try {
            if (!service)
                throw Exception(QStringLiteral("IServiceRelationPeriodeNotationService"));
            uint32_t cree = 0;
            service->CreerSurModele(relation, cree);
            ++reussis;
        } catch (const Exception& e) {
            Tracer(QStringLiteral("Création d'une période de notation du service %1").arg(relation.NumeroService), e);
            ++echecs;
        }
    }
    if (reussis > 0)
        message = Format(QStringLiteral("Créations de %d RelationPeriodeNotation. "), {reussis});
    if (echecs > 0)
        message = Format(QStringLiteral("%sNon créations de %d RelationPeriodeNotation."), {message, echecs});
    reussis = 0;
    echecs = 0;
    for (int32_t i = 0; i < FListeRelationsAActiver.Count(); ++i) {
        try {
            if (!service)
                throw Exception(QStringLiteral("IServiceRelationPeriodeNotationService"));
            service->ModifierPeriodeActive(FListeRelationsAActiver[i], true);
            ++reussis;
        } catch (const Exception& e) {
            Tracer(QStringLiteral("Activation de la période de notation %1").arg(FListeRelationsAActiver[i]), e);
            ++echecs;
        }
    }
    if (reussis > 0)
        message = Format(QStringLiteral("%sActivations de %d période(s) de notation(s). "), {message, reussis});
    if (echecs > 0)
        message = Format(QStringLiteral("%sNon activations de %d période(s) de notation(s). "), {message, echecs});
    return message.isEmpty() ? nullptr : GenerationErreurStandard(message, ANumero);
}

// ---- Missing grading periods -------------------------------------------------------------------------------------

namespace {

// Grades or appreciations of the period are closed for the service's class, or
// for the class of one of its part services. Read from the classes, since the
// service is not graded in the period yet.
bool ClotureePourClasses(TBaseXiAmb& ABase, uint32_t APeriode, uint32_t AService) {
    const TRequetesServiceNotation& requetes = ABase.Requetes<TRequetesServiceNotation>();
    auto cloturee = [&](uint32_t AServiceDeClasse) {
        return requetes.EstNoteClotureeDuServiceDeClasse(APeriode, AServiceDeClasse) ||
               requetes.EstAppClotureeDuServiceDeClasse(APeriode, AServiceDeClasse);
    };
    if (!Services(ABase).EstSansClasse(AService))
        return cloturee(AService);
    TCardinalDynArray parties;
    Services(ABase).GetNumerosServicesParties(AService, parties);
    for (uint32_t partie : parties)
        if (cloturee(partie))
            return true;
    return false;
}

} // namespace

IPtr<IErreur> TVerificateurServicePeriodeNotationManquante::Tester(uint32_t ANumero, IOptionsVerification*) {
    FListePeriodesNotations.Clear();
    const TypeService* s = Services(*FBaseAmb).Contenu(ANumero);
    if (!s || EstServiceDeGroupeDansClasse(*s))
        return nullptr;
    const TXiRelationPeriodeNotationService& relations = FBaseAmb->Xi<TXiRelationPeriodeNotationService>();
    if (s->GenreService == GS_Matiere && relations.ChercherParPeriodeEtService(0, ANumero) == 0)
        FListePeriodesNotations.Add(0u);
    for (uint32_t periode : FBaseAmb->Xi<TXiPeriodeNotation>().Numeros())
        if (periode != 0 && relations.ChercherParPeriodeEtService(periode, ANumero) == 0)
            FListePeriodesNotations.Add(periode);
    if (FListePeriodesNotations.IsEmpty())
        return nullptr;
    return GenerationErreurStandard(QStringLiteral("Il manque au moins une relation période notation service"),
                                    ANumero);
}

IPtr<IErreur> TVerificateurServicePeriodeNotationManquante::Corriger(uint32_t ANumero, IOptionsVerification* AOptions) {
    if (CorrectionsEpuisees(AOptions))
        return nullptr;
    const TXiService& services = Services(*FBaseAmb);
    const TypeService* contenu = services.Contenu(ANumero);
    if (!contenu) {
        Arreter(AOptions);
        return nullptr;
    }
    const TypeService s = *contenu;
    const TXiRelationPeriodeNotationService& relations = FBaseAmb->Xi<TXiRelationPeriodeNotationService>();
    const TRequetesServiceNotation& requetes = FBaseAmb->Requetes<TRequetesServiceNotation>();
    IPtr<IServiceRelationPeriodeNotationService> service =
        ServiceDeBase<IServiceRelationPeriodeNotationService>(*FBaseAmb);
    const uint32_t pere = NumeroDIdentService(services, s.IdentServicePere);
    int64_t crees = 0;
    for (int32_t i = 0; i < FListePeriodesNotations.Count(); ++i) {
        const uint32_t periode = FListePeriodesNotations[i];
        try {
            uint32_t cree = 0;
            if (periode == 0) {
                service->Creer(0, ANumero, cree);
                ++crees;
                continue;
            }
            const bool cloturee = ClotureePourClasses(*FBaseAmb, periode, ANumero);
            service->Creer(periode, ANumero, cree);
            ++crees;
            if (s.GenreService == GS_Matiere) {
                service->ModifierPeriodeActive(cree, !cloturee);
            } else {
                const bool pereActif =
                    pere != 0 && requetes.EstSousServiceActif(pere, TypePeriodeSelection{2, periode});
                service->ModifierPeriodeActive(cree, !cloturee && pereActif);
                const uint32_t duPere = pere != 0 ? relations.ChercherParPeriodeEtService(periode, pere) : 0;
                service->ModifierUniquementNotesSupA10(cree,
                                                       duPere != 0 && relations.Contenu(duPere)->UniquementNotesSupA10);
            }
        } catch (const Exception& e) {
            Tracer(QStringLiteral("Période de notation %1 du service %2").arg(periode).arg(ANumero), e);
        }
    }
    ReTester(AOptions);
    if (crees == 0)
        return nullptr;
    return GenerationErreurStandard(
        Format(QStringLiteral("Creation de %d relation(s) périodes(s) notation(s) service(s)"), {crees}), ANumero);
}

// ---- Verifier ------------------------------------------------------------------------------------------------------

void TVerificateurService_Base::AjouterVerificateurs() {
    TVerificateurTable::AjouterVerificateurs();
    for (const char* champ : {"IdentServiceRattachement", "NumeroSurMatiere"})
        DeclarerCorrecteurReference(
            IPtr<ICorrecteurArticle>(vsm::Creer<TCorrecteurModification>(QString::fromLatin1(champ), 0u)));
    for (const char* champ : {"NumeroMatiere", "NumeroProfesseur", "NumeroClasse", "NumeroGroupe"})
        DeclarerCorrecteurReference(
            IPtr<ICorrecteurArticle>(vsm::Creer<TCorrecteurSuppression>(QString::fromLatin1(champ))));
}

void TVerificateurService::AjouterVerificateurs() {
    TVerificateurService_Base::AjouterVerificateurs();
    AjouterVerificationArticle(std::make_unique<TVerificateurProfesseurDeService>());
    AjouterVerificationArticle(std::make_unique<TVerificateurServicePereDeService>());
    AjouterVerificationArticle(std::make_unique<TVerificateurClasseDeServicePartie>());
    AjouterVerificationArticle(std::make_unique<TVerificateurExistenceRelationNiveauMetaMatiereDeService>());
    // The co-teaching check (lost sub-services of co-teachers) is not run: the
    // co-teaching query and the sub-service creation it relies on are not
    // available in this base layer.
    AjouterVerificationArticle(std::make_unique<TVerificateurServicesPartiesDeServiceEnGroupe>());
    AjouterVerificationArticle(std::make_unique<TVerificateurMatiereMereDeSousService>());
    AjouterVerificationArticle(std::make_unique<TVerificateurProfesseurServicesPartiesDeServiceEnGroupe>());
    AjouterVerificationArticle(std::make_unique<TVerificateurPeriodeNotationDeSousService>());
    AjouterVerificationArticle(std::make_unique<TVerificateurServiceDeRattachement>());
    AjouterVerificationArticle(std::make_unique<TVerificateurRelationProfMetaMatiereDeService>());
}

namespace {

template <class C>
void LancerSurServices(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere) {
    TVerificationsUnitaires verifications;
    verifications.push_back(std::make_unique<C>());
    CorrigerUnitaireSansException<TVerificateurService>(ABase, ABase ? &ABase->Xi<TXiService>() : nullptr, AErreurMere,
                                                        std::move(verifications));
}

} // namespace

void TVerificateurService::VerifierProfesseurDeService(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere) {
    LancerSurServices<TVerificateurProfesseurDeService>(ABase, AErreurMere);
}
void TVerificateurService::VerifierServicePereDeService(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere) {
    LancerSurServices<TVerificateurServicePereDeService>(ABase, AErreurMere);
}
void TVerificateurService::VerifierClasseDeServicePartie(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere) {
    LancerSurServices<TVerificateurClasseDeServicePartie>(ABase, AErreurMere);
}
void TVerificateurService::VerifierServicesPartiesDeServiceEnGroupe(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere) {
    LancerSurServices<TVerificateurServicesPartiesDeServiceEnGroupe>(ABase, AErreurMere);
}
void TVerificateurService::VerifierSousMatiereDeSousService(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere) {
    LancerSurServices<TVerificateurMatiereMereDeSousService>(ABase, AErreurMere);
}
void TVerificateurService::VerifierRelationProfMetaMatiere(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere) {
    LancerSurServices<TVerificateurRelationProfMetaMatiereDeService>(ABase, AErreurMere);
}
void TVerificateurService::VerifierPeriodeNotationActive(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere) {
    LancerSurServices<TVerificateurPeriodeNotationDeSousService>(ABase, AErreurMere);
}
void TVerificateurService::VerifierRelationPeriodeNotationService(TBaseXiAmb* ABase, IPtr<IErreur>& AErreurMere) {
    LancerSurServices<TVerificateurServicePeriodeNotationManquante>(ABase, AErreurMere);
}

} // namespace vsm
