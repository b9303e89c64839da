#pragma once
// A school base with the grading services reachable from the base itself, the
// way the verifiers find them, and the groups, part services, links and period
// relations the verifiers of assessments and services work on.

#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_RelationGroupeComposante.h"
#include "model/tables/TableAmb_RelationPeriodeNotationService.h"
#include "services/grades/ImplServiceAmb_RelationPeriodeNotationService.h"
#include "store/net/NetBase.h"

#include "tests/services/grades/BaseServicesNotes.h"

namespace vsm::essai {

class TAccesProxiesEssai : public TObjetInterfacable, public IAccesListeProxies {
    VSM_INTERFACES(TObjetInterfacable, IAccesListeProxies)
public:
    explicit TAccesProxiesEssai(TListeProxiesServicesInvocables* AListe) : FListe(AListe) {}
    TListeProxiesServicesInvocables* ListeProxies() override { return FListe; }

private:
    TListeProxiesServicesInvocables* FListe;
};

class BaseNotes : public TBaseServicesNotes {
public:
    BaseNotes() {
        FPeriodesServices = CreerService<TServiceRelationPeriodeNotationService>(&FProxies, &FBase, nullptr);
        IPtr<IAccesListeProxies> acces(Creer<TAccesProxiesEssai>(&FProxies));
        TSetupBaseXi::DefinirProxies(&FBase, IPtr<IInterface>(acces.get()));
    }
    ~BaseNotes() { TSetupBaseXi::DefinirProxies(&FBase, nullptr); }

    TBaseXiAmb& B() { return FBase; }
    TXiService& Services() { return FBase.Xi<TXiService>(); }
    TXiRelationPeriodeNotationService& RelationsPeriodes() { return FBase.Xi<TXiRelationPeriodeNotationService>(); }

    // A group made of whole classes.
    uint32_t Groupe(const char* ANom, std::initializer_list<uint32_t> AClasses) {
        TXiGroupe& t = FBase.Xi<TXiGroupe>();
        TypeGroupe g;
        t.InitialiserArticle(g);
        g.NomTEV = QString::fromUtf8(ANom);
        g.NomKORVANE = g.NomTEV;
        const uint32_t groupe = t.Creer(g);
        for (uint32_t classe : AClasses) {
            TypeRelationGroupeComposante c;
            c.NumeroGroupe = groupe;
            c.GenreComposante = TypeGenreRessource::Classe;
            c.NumeroComposante = classe;
            FBase.Xi<TXiRelationGroupeComposante>().Creer(c);
        }
        return groupe;
    }
    // The share of a group service for one class, hanging on it.
    uint32_t ServicePartie(uint32_t AServiceGroupe, uint32_t AClasse) {
        TypeService s = *Services().Contenu(AServiceGroupe);
        s.Ident = 0;
        s.NumeroClasse = AClasse;
        return Services().Creer(s);
    }
    // A sub-service of a subject service, on a new sub-subject of its subject.
    uint32_t SousService(uint32_t AServicePere, const char* ALibelle) {
        const TypeService pere = *Services().Contenu(AServicePere);
        TypeSousMatiere sm;
        sm.NumeroMatiereMere = pere.NumeroMatiere;
        sm.Libelle = QString::fromUtf8(ALibelle);
        TypeService s = pere;
        s.Ident = 0;
        s.GenreService = GS_SousMatiere;
        s.NumeroMatiere = FBase.Xi<TXiSousMatiere>().Creer(sm);
        return Services().Creer(s);
    }
    // A link written straight into its table.
    uint32_t Lien(uint32_t ADevoir, uint32_t AService, uint32_t APrincipale, uint32_t ASecondaire = 0) {
        TypeRelationDevoirService l;
        l.NumeroDevoir = ADevoir;
        l.NumeroService = AService;
        l.NumeroPeriodeNotationPrincipale = APrincipale;
        l.NumeroPeriodeNotationSecondaire = ASecondaire;
        return Liens().Creer(l);
    }
    uint32_t RelationPeriode(uint32_t APeriode, uint32_t AService, bool AActive) {
        TypeRelationPeriodeNotationService r;
        RelationsPeriodes().InitialiserArticle(r);
        r.NumeroPeriodeNotation = APeriode;
        r.NumeroService = AService;
        r.PeriodeActive = AActive;
        return RelationsPeriodes().Creer(r);
    }
    // The relation of the period and service; null when none.
    const TypeRelationPeriodeNotationService* Relation(uint32_t APeriode, uint32_t AService) {
        return RelationsPeriodes().Contenu(RelationsPeriodes().ChercherParPeriodeEtService(APeriode, AService));
    }
    // Removes a service from under its assessments, as an old base may have it.
    void SupprimerServiceBrut(uint32_t AService) { Services().SupprimerArticle(AService); }

    TServiceRelationPeriodeNotationService* FPeriodesServices = nullptr;
};

} // namespace vsm::essai
